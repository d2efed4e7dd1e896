# add_layer(NAME FOLDER [LIBRARY...]): one static library of every source file below FOLDER.
function(add_layer name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  get_filename_component(include_root ${PROJECT_SOURCE_DIR}/${folder} DIRECTORY)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
