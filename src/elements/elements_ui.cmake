# SPDX-License-Identifier: GPL-3.0-or-later
# pm_elements_ui: the element dialogs' forms; each group of dialogs adds its sources from a
# fragment of its own (elements_ui_*.cmake).
pm_ui_library(pm_elements_ui DEPS pm_elements)
