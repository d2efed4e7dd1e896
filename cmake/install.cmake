# `cmake --install`: the game finds share/kablumers from bin/, so the tree can be moved anywhere.

set(icon ${CMAKE_BINARY_DIR}/kablumers.png)
file(WRITE ${CMAKE_BINARY_DIR}/icon.keys "picture sWindowIcon kablumers.png\n")
add_custom_command(
  OUTPUT ${icon}
  COMMAND kablumers-drive icon.keys
  DEPENDS kablumers-drive ${KABLUMERS_ASSETS}/pictures.txt
  COMMENT "Saving the icon"
  VERBATIM)
add_asset_target(icon ${icon})

install(TARGETS kablumers DESTINATION bin)
install(DIRECTORY ${KABLUMERS_ASSETS}/ DESTINATION share/kablumers)
install(FILES packaging/kablumers.desktop DESTINATION share/applications)
install(FILES ${icon} DESTINATION share/icons/hicolor/64x64/apps)
install(FILES README.md DESTINATION share/doc/kablumers)

# The baked lettering and music are made from these packages, whose terms travel with them.
foreach(package fonts-misaki fonts-dotgothic16 fluidr3mono-gm-soundfont)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/kablumers/notices
          RENAME ${package}.txt)
endforeach()
