# Where the baked assets lie: beside the programs, which find them there.

set(KABLUMERS_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(KABLUMERS_BORROWED_ASSETS "" CACHE PATH "Another build's assets, to use instead of baking")

if(KABLUMERS_BORROWED_ASSETS)
  file(REMOVE_RECURSE ${KABLUMERS_ASSETS})
  file(CREATE_LINK ${KABLUMERS_BORROWED_ASSETS} ${KABLUMERS_ASSETS} SYMBOLIC)
endif()

# add_asset_target(NAME FILE...): a target that bakes those files, unless the assets are borrowed.
function(add_asset_target name)
  if(KABLUMERS_BORROWED_ASSETS)
    add_custom_target(${name})
  else()
    add_custom_target(${name} ALL DEPENDS ${ARGN})
  endif()
endfunction()
