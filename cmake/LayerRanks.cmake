# SPDX-License-Identifier: GPL-3.0-or-later
# The rank of each folder of src/, one line a folder: a folder includes its own headers and
# those of folders of lower rank only. A new folder needs its line here before it builds.
set(PM_RANK_base 0)
set(PM_RANK_platform 1)
set(PM_RANK_widgets 1)
set(PM_RANK_projects 1)
set(PM_RANK_markup 2)
set(PM_RANK_editor_config 2)
set(PM_RANK_templates 2)
set(PM_RANK_editing 3)
set(PM_RANK_tools 3)
set(PM_RANK_elements 3)
set(PM_RANK_documents 4)
set(PM_RANK_explorer 5)
set(PM_RANK_app 6)
