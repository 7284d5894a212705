# SPDX-License-Identifier: GPL-3.0-or-later
# pm_elements: the element dialogs' fields and builders (QtCore only); each group of dialogs
# adds its sources from a fragment of its own (elements_*.cmake).
pm_logic_library(pm_elements DEPS pm_base)
