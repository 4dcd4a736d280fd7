# quillora_library(name SOURCES... [QT | QT_GUI] [DEPS libs...])
# A static library for one subsystem. Only src/platform may pass QT (the whole
# toolkit, widgets included) or QT_GUI (images, fonts, painting and documents
# without widgets, for what the command-line tool links).
function(quillora_library name)
  cmake_parse_arguments(ARG "QT;QT_GUI" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT OR ARG_QT_GUI)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui)
  endif()
  if(ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()

# quillora_test(name SOURCES... DEPS libs...)
function(quillora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Tests find their data files (golden pictures, stored inputs) under the sources.
  target_compile_definitions(${name} PRIVATE QUILLORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    QUILLORA_TEST_ARTIFACTS="${CMAKE_BINARY_DIR}/test-artifacts")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# quillora_folder_library(name folder [QT | QT_GUI] [EXCLUDE files...] [DEPS libs...])
# The library of one source folder: every .cpp file directly in src/<folder>
# but those excluded (paths relative to src/).
function(quillora_folder_library name folder)
  cmake_parse_arguments(ARG "QT;QT_GUI" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  set(qt)
  if(ARG_QT)
    set(qt QT)
  elseif(ARG_QT_GUI)
    set(qt QT_GUI)
  endif()
  if(qt)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${headers}) # for moc
  endif()
  quillora_library(${name} ${qt} SOURCES ${sources} DEPS ${ARG_DEPS})
endfunction()
