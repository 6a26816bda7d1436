// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewerLayout.h"

namespace zorbin {
namespace {

constexpr HelpViewerLayout kHelpViewer{
    .firstOuterSize = {1048, 774},
    .tabsWidth = 320,
    .textWidth = 700,
};

}  // namespace

const HelpViewerLayout& helpViewerLayout() { return kHelpViewer; }

}  // namespace zorbin
