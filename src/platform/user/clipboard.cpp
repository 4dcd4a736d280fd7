// The clipboard on the toolkit's system clipboard. What this program sets is kept as
// its blocks (so GetClipboardData hands back the same blocks, and a picture stays a
// metafile) and published as MIME data on CloseClipboard; what another program offers
// is read from the MIME data.
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QObject>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/gdi.h"

namespace {

constexpr UINT kFirstRegistered = 0xC000;
const char* const kTextMime = "text/plain";
const char* const kSvgMime = "image/svg+xml";
const char* const kPngMime = "image/png";
// A picture's suggested size is read at the screen's nominal resolution; a picture
// larger than this in either direction is offered at this size (aspect kept).
constexpr int kPictureDpi = 96;
constexpr int kMaxPicturePixels = 4096;

struct Registered {
  std::string name;
  std::string mime;
};

void freeAll(std::map<UINT, HGLOBAL>& blocks);

struct State {
  // The blocks still held when the program ends go with it.
  ~State() {
    freeAll(pending);
    freeAll(owned);
    freeAll(copies);
  }

  std::vector<Registered> registered; // format kFirstRegistered + i
  bool open = false;
  bool emptied = false; // EmptyClipboard since opening: SetClipboardData allowed
  bool changed = false;
  std::map<UINT, HGLOBAL> pending; // set since opening, published on close
  std::map<UINT, HGLOBAL> owned;   // what this program published last
  const QMimeData* published = nullptr;
  std::map<UINT, HGLOBAL> copies; // blocks made from another program's data
  void (*changeHandler)() = nullptr;
  bool connected = false;
};

State& state() {
  static State s;
  return s;
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

void freeBlock(UINT format, HGLOBAL block) {
  if (!block)
    return;
  if (format == CF_METAFILEPICT) {
    if (auto* pict = static_cast<METAFILEPICT*>(GlobalLock(block))) {
      if (pict->hMF)
        DeleteMetaFile(pict->hMF);
      GlobalUnlock(block);
    }
  }
  GlobalFree(block);
}

void freeAll(std::map<UINT, HGLOBAL>& blocks) {
  for (auto& [format, block] : blocks)
    freeBlock(format, block);
  blocks.clear();
}

QClipboard* systemClipboard() {
  if (!QGuiApplication::instance())
    return nullptr;
  State& s = state();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard && !s.connected) {
    s.connected = true;
    QObject::connect(clipboard, &QClipboard::dataChanged, [] {
      State& st = state();
      QClipboard* cb = QGuiApplication::clipboard();
      if (cb->mimeData() != st.published) {
        // Another program took over: our blocks are no longer on the clipboard.
        freeAll(st.owned);
        st.published = nullptr;
      }
      freeAll(st.copies);
      if (st.changeHandler)
        st.changeHandler();
    });
  }
  return clipboard;
}

const QMimeData* currentMime() {
  QClipboard* clipboard = systemClipboard();
  return clipboard ? clipboard->mimeData() : nullptr;
}

bool ours() {
  const QMimeData* mime = currentMime();
  return mime && mime == state().published;
}

// The MIME types a format is offered under, the first one being the one read back.
std::vector<std::string> mimeTypesOf(UINT format) {
  if (format == CF_TEXT)
    return {kTextMime};
  if (format == CF_METAFILEPICT)
    return {kSvgMime, kPngMime};
  const auto& reg = state().registered;
  if (format >= kFirstRegistered && format - kFirstRegistered < reg.size())
    return {reg[format - kFirstRegistered].mime};
  return {};
}

std::string mimeForName(const std::string& name) {
  if (lower(name) == "quillora")
    return "application/x-quillora";
  return "application/x-quillora-format-" + lower(name);
}

UINT registerWithMime(const std::string& name, const std::string& mime) {
  auto& reg = state().registered;
  for (size_t i = 0; i < reg.size(); ++i)
    if (lower(reg[i].name) == lower(name))
      return kFirstRegistered + static_cast<UINT>(i);
  if (reg.size() >= 0x4000)
    return 0;
  reg.push_back({name, mime});
  return kFirstRegistered + static_cast<UINT>(reg.size() - 1);
}

// The format a MIME type offered by another program is listed under.
UINT formatOfMime(const std::string& mime) {
  if (mime == kTextMime)
    return CF_TEXT;
  if (mime == kSvgMime || mime == kPngMime)
    return CF_METAFILEPICT;
  const auto& reg = state().registered;
  for (size_t i = 0; i < reg.size(); ++i)
    if (reg[i].mime == mime)
      return kFirstRegistered + static_cast<UINT>(i);
  return registerWithMime(mime, mime);
}

std::vector<UINT> formatsOnOffer() {
  std::vector<UINT> formats;
  if (ours()) {
    for (const auto& entry : state().owned)
      formats.push_back(entry.first);
    return formats;
  }
  const QMimeData* mime = currentMime();
  if (!mime)
    return formats;
  for (const QString& type : mime->formats()) {
    const UINT format = formatOfMime(type.toStdString());
    if (format && std::find(formats.begin(), formats.end(), format) == formats.end())
      formats.push_back(format);
  }
  return formats;
}

int extentToPixels(int hundredthsMm) {
  const long long pixels = static_cast<long long>(hundredthsMm) * kPictureDpi / 2540;
  return static_cast<int>(std::clamp<long long>(pixels, 1, kMaxPicturePixels));
}

// The picture is written out as SVG and PNG only when a program asks for it: copying a
// large selection stays quick, and most pastes never want the picture. The mime data
// keeps a copy of the metafile of its own, since the clipboard may outlive the blocks.
class PictureMimeData : public QMimeData {
public:
  PictureMimeData() = default;
  ~PictureMimeData() override {
    if (picture_)
      DeleteMetaFile(picture_);
  }

  void offerPicture(HMETAFILE picture, int width, int height) {
    picture_ = picture;
    width_ = width;
    height_ = height;
  }

  QStringList formats() const override {
    QStringList all = QMimeData::formats();
    if (picture_)
      all << kSvgMime << kPngMime;
    return all;
  }

  bool hasFormat(const QString& type) const override { return formats().contains(type); }

protected:
  QVariant retrieveData(const QString& type, QMetaType metaType) const override {
    if (type == QLatin1String(kSvgMime))
      return written(svg_, metaFileToSvgBytes);
    if (type == QLatin1String(kPngMime))
      return written(png_, metaFileToPngBytes);
    return QMimeData::retrieveData(type, metaType);
  }

private:
  using Writer = bool (*)(HMETAFILE, int, int, std::vector<char>*);

  // Written on the first request and kept, so a second request is not rendered again.
  QByteArray written(std::optional<QByteArray>& kept, Writer writer) const {
    if (!kept) {
      std::vector<char> bytes;
      kept = picture_ && writer(picture_, width_, height_, &bytes)
                 ? QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))
                 : QByteArray();
    }
    return *kept;
  }

  HMETAFILE picture_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  mutable std::optional<QByteArray> svg_;
  mutable std::optional<QByteArray> png_;
};

void addPicture(PictureMimeData* mime, HGLOBAL block) {
  const auto* pict = static_cast<const METAFILEPICT*>(GlobalLock(block));
  if (!pict || GlobalSize(block) < sizeof(METAFILEPICT) || !pict->hMF) {
    GlobalUnlock(block);
    return;
  }
  int width = extentToPixels(std::abs(pict->xExt));
  int height = extentToPixels(std::abs(pict->yExt));
  const int largest = std::max(width, height);
  if (largest >= kMaxPicturePixels) { // keep the aspect of a clamped picture
    const double w = std::abs(static_cast<double>(pict->xExt));
    const double h = std::abs(static_cast<double>(pict->yExt));
    const double scale = kMaxPicturePixels / std::max(w, h);
    width = std::max(1, static_cast<int>(w * scale));
    height = std::max(1, static_cast<int>(h * scale));
  }
  if (HMETAFILE copy = CopyMetaFile(pict->hMF, nullptr))
    mime->offerPicture(copy, width, height);
  GlobalUnlock(block);
}

void publish() {
  State& s = state();
  QClipboard* clipboard = systemClipboard();
  if (!clipboard) {
    freeAll(s.pending);
    return;
  }
  auto* mime = new PictureMimeData;
  for (const auto& [format, block] : s.pending) {
    if (format == CF_METAFILEPICT) {
      addPicture(mime, block);
      continue;
    }
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    qsizetype size = static_cast<qsizetype>(GlobalSize(block));
    if (format == CF_TEXT)
      size = static_cast<qsizetype>(strnlen(bytes, static_cast<size_t>(size)));
    for (const std::string& type : mimeTypesOf(format))
      mime->setData(QString::fromStdString(type), QByteArray(bytes, size));
    GlobalUnlock(block);
  }
  freeAll(s.owned);
  s.owned = std::move(s.pending);
  s.pending.clear();
  s.published = mime;
  clipboard->setMimeData(mime); // the clipboard owns it; dataChanged follows
}

HGLOBAL copyOfForeign(UINT format) {
  State& s = state();
  if (auto it = s.copies.find(format); it != s.copies.end())
    return it->second;
  if (format == CF_METAFILEPICT)
    return nullptr; // pictures from other programs are not metafiles
  const QMimeData* mime = currentMime();
  const std::vector<std::string> types = mimeTypesOf(format);
  if (!mime || types.empty() || !mime->hasFormat(QString::fromStdString(types.front())))
    return nullptr;
  const QByteArray bytes = mime->data(QString::fromStdString(types.front()));
  const DWORD size = static_cast<DWORD>(bytes.size()) + (format == CF_TEXT ? 1 : 0);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (!block)
    return nullptr;
  if (!bytes.isEmpty())
    std::memcpy(GlobalLock(block), bytes.constData(), static_cast<size_t>(bytes.size()));
  else
    GlobalLock(block);
  GlobalUnlock(block);
  s.copies[format] = block;
  return block;
}

} // namespace

UINT RegisterClipboardFormat(const char* name) {
  if (!name || !*name)
    return 0;
  return registerWithMime(name, mimeForName(name));
}

int GetClipboardFormatName(UINT format, char* buffer, int bufferSize) {
  const auto& reg = state().registered;
  if (!buffer || bufferSize <= 0 || format < kFirstRegistered ||
      format - kFirstRegistered >= reg.size())
    return 0;
  const std::string& name = reg[format - kFirstRegistered].name;
  const int length = std::min(static_cast<int>(name.size()), bufferSize - 1);
  std::memcpy(buffer, name.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

std::string clipboardFormatDisplayName(UINT format) {
  if (format == CF_TEXT)
    return "Text";
  if (format == CF_METAFILEPICT)
    return "Picture";
  char name[256];
  if (GetClipboardFormatName(format, name, sizeof name) > 0)
    return name;
  return "Format " + std::to_string(format);
}

BOOL OpenClipboard(HWND /*owner*/) {
  State& s = state();
  if (s.open)
    return FALSE;
  s.open = true;
  s.emptied = false;
  s.changed = false;
  return TRUE;
}

BOOL CloseClipboard() {
  State& s = state();
  if (!s.open)
    return FALSE;
  s.open = false;
  if (s.changed)
    publish();
  s.emptied = false;
  s.changed = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  State& s = state();
  if (!s.open)
    return FALSE;
  freeAll(s.pending);
  s.emptied = true;
  s.changed = true;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  State& s = state();
  if (!s.open || !s.emptied || !data || format == 0)
    return nullptr;
  if (format != CF_TEXT && format != CF_METAFILEPICT && mimeTypesOf(format).empty())
    return nullptr;
  auto* block = static_cast<HGLOBAL>(data);
  if (auto it = s.pending.find(format); it != s.pending.end() && it->second != block)
    freeBlock(format, it->second);
  s.pending[format] = block;
  return data;
}

HANDLE GetClipboardData(UINT format) {
  State& s = state();
  if (!s.open)
    return nullptr;
  if (s.emptied) { // what the caller set since emptying, not yet published
    auto it = s.pending.find(format);
    return it == s.pending.end() ? nullptr : it->second;
  }
  if (ours()) {
    auto it = s.owned.find(format);
    return it == s.owned.end() ? nullptr : it->second;
  }
  return copyOfForeign(format);
}

BOOL IsClipboardFormatAvailable(UINT format) {
  const std::vector<UINT> formats = formatsOnOffer();
  return std::find(formats.begin(), formats.end(), format) != formats.end() ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  if (!state().open)
    return 0;
  const std::vector<UINT> formats = formatsOnOffer();
  if (format == 0)
    return formats.empty() ? 0 : formats.front();
  auto it = std::find(formats.begin(), formats.end(), format);
  if (it == formats.end() || ++it == formats.end())
    return 0;
  return *it;
}

int CountClipboardFormats() { return static_cast<int>(formatsOnOffer().size()); }

void setClipboardChangeHandler(void (*handler)()) {
  state().changeHandler = handler;
  systemClipboard();
}
