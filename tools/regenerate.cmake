# SPDX-FileCopyrightText: 2026 The Quillowin developers
# SPDX-License-Identifier: MIT
# Makes the game's pictures with assetgen and ImageMagick, into any folder:
#   cmake -DASSETGEN=... -DCONVERT=/usr/bin/convert -DOUT=DIR -DADDRESS=... -DSLOGAN=...
#         [-DART=tools/art] [-DHICOLOR=DIR] -P tools/regenerate.cmake
# Always the banner, OUT/banner.gif; with ART also the icons and the background; with HICOLOR
# also the desktop icons, made from OUT's application icon. The same inputs give the same bytes.
cmake_minimum_required(VERSION 3.22)
foreach(var ASSETGEN CONVERT OUT ADDRESS SLOGAN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "regenerate.cmake: -D${var}=... is missing")
  endif()
endforeach()

# assetgen draws off screen; its sanitizer build must not fail the build over a system library's leak.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{ASAN_OPTIONS} detect_leaks=0)
file(MAKE_DIRECTORY "${OUT}")

set(art_args)
if(DEFINED ART)
  set(art_args --art "${ART}" --assets "${OUT}")
endif()
execute_process(
  COMMAND "${ASSETGEN}" ${art_args} --banner-png "${OUT}/banner.png" --address "${ADDRESS}" --slogan "${SLOGAN}"
  COMMAND_ERROR_IS_FATAL ANY)
# A fixed 128-colour palette without dithering keeps the lettering crisp and the output reproducible.
execute_process(
  COMMAND "${CONVERT}" "${OUT}/banner.png" +dither -colors 128 -define gif:has-global-colormap=true "${OUT}/banner.gif"
  COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE "${OUT}/banner.png")
if(DEFINED HICOLOR)
  execute_process(COMMAND "${ASSETGEN}" --assets "${OUT}" --hicolor "${HICOLOR}" COMMAND_ERROR_IS_FATAL ANY)
endif()
