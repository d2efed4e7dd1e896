# The picture baker, and the target `pictures`, which bakes assets/art with it.

find_package(PNG REQUIRED)
find_package(Freetype REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_file(KABLUMERS_MISAKI_FONT misaki_gothic_2nd.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/misaki)
find_file(KABLUMERS_DOTGOTHIC_FONT DotGothic16-Regular.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/dotgothic16)
set(art_folder ${PROJECT_SOURCE_DIR}/assets/art)

add_layer(bake tools/bake/pictures PNG::PNG Freetype::Freetype Threads::Threads)
target_compile_definitions(bake PRIVATE KABLUMERS_MISAKI_FONT="${KABLUMERS_MISAKI_FONT}"
                                        KABLUMERS_DOTGOTHIC_FONT="${KABLUMERS_DOTGOTHIC_FONT}")

add_executable(kablumers-bake ${PROJECT_SOURCE_DIR}/tools/bake/pictures/main.cpp)
target_link_libraries(kablumers-bake PRIVATE bake CLI11::CLI11)
target_compile_definitions(kablumers-bake PRIVATE KABLUMERS_ART_FOLDER="${art_folder}")

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${art_folder}/*.art)
add_custom_command(
  OUTPUT ${KABLUMERS_ASSETS}/pictures.txt
  COMMAND kablumers-bake --assets ${KABLUMERS_ASSETS}
  DEPENDS kablumers-bake ${art_sources}
  COMMENT "Baking the pictures"
  VERBATIM)
add_asset_target(pictures ${KABLUMERS_ASSETS}/pictures.txt)
