# The target `audio`: bakes the scores and recipes into sound files, and lists them in sounds.txt.

find_file(KABLUMERS_SOUNDFONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED
          DOC "The General MIDI instruments that play the scores")

set(audio_tools ${PROJECT_SOURCE_DIR}/tools/bake/audio)
set(audio_files)

# bake_audio(PATTERN SCRIPT EXTENSION [ARGUMENT...]): for each source that matches PATTERN below
# assets/, runs `SCRIPT SOURCE OUTPUT ARGUMENT...` and adds the output to audio_files.
function(bake_audio pattern script extension)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/${pattern})
  foreach(source IN LISTS sources)
    get_filename_component(name ${source} NAME_WE)
    set(output ${KABLUMERS_ASSETS}/${name}.${extension})
    add_custom_command(
      OUTPUT ${output}
      COMMAND bash ${audio_tools}/${script} ${source} ${output} ${ARGN}
      DEPENDS ${source} ${audio_tools}/${script} ${audio_tools}/common.sh
      COMMENT "Baking ${name}.${extension}"
      VERBATIM)
    list(APPEND audio_files ${output})
  endforeach()
  set(audio_files ${audio_files} PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${KABLUMERS_ASSETS})
bake_audio(music/*.abc track.sh ogg ${KABLUMERS_SOUNDFONT})
bake_audio(sounds/*.abc jingle.sh wav ${KABLUMERS_SOUNDFONT})
bake_audio(sounds/*.sox effect.sh wav)

add_custom_command(
  OUTPUT ${KABLUMERS_ASSETS}/sounds.txt
  COMMAND bash ${audio_tools}/list.sh ${KABLUMERS_ASSETS}/sounds.txt ${audio_files}
  DEPENDS ${audio_files} ${audio_tools}/list.sh
  COMMENT "Listing the sounds"
  VERBATIM)
add_asset_target(audio ${KABLUMERS_ASSETS}/sounds.txt)

add_test(NAME audio COMMAND bash ${PROJECT_SOURCE_DIR}/tests/audio/check_audio.sh ${KABLUMERS_ASSETS})
