# SPDX-License-Identifier: GPL-3.0-or-later
# pm_pictures: the image size reader and the file-insertion generators (picture, link, style
# sheet and script tags). QtCore, plus QtGui for the image format plugins that read the size
# of other formats from their headers.
set(PM_PICTURES_DIR ${CMAKE_CURRENT_LIST_DIR})
pm_logic_library(pm_pictures
  SOURCES
    ${PM_PICTURES_DIR}/cPicDim.h ${PM_PICTURES_DIR}/cPicDim.cpp
    ${PM_PICTURES_DIR}/PictureTag.h ${PM_PICTURES_DIR}/PictureTag.cpp
    ${PM_PICTURES_DIR}/InsertFile.h ${PM_PICTURES_DIR}/InsertFile.cpp
  DEPS pm_base Qt6::Gui)
