# The target `stages`, which puts the stage files beside the baked assets.

file(GLOB stage_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/stages/*.stage)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/stages.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KABLUMERS_ASSETS}/stages
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets/stages
          ${KABLUMERS_ASSETS}/stages
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/stages.stamp
  DEPENDS ${stage_files}
  COMMENT "Copying the stages"
  VERBATIM)
add_asset_target(stages ${CMAKE_BINARY_DIR}/stages.stamp)
