// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogoLayout.h"

namespace zorbin {
namespace {

const AboutLayout kAbout{
    .logo = {.width = 5955,
             .height = 3975,
             .name = {{1830, 300, 3285, 855}, {1950, 420, 3285, 855}},
             .version = {{510, 900, 1095, 315}, {600, 990, 1095, 315}},
             .platforms = {{360, 1320, 3825, 345}, {450, 1410, 3825, 315}},
             .icon = {810, 420, 480, 480},
             .lines = {QLineF(90, 90, 5850, 90), QLineF(210, 2130, 3510, 2130), QLineF(90, 90, 90, 3870),
                       QLineF(5850, 90, 5850, 2190), QLineF(90, 3870, 3510, 3870)}},
    .mailLink = {Place{420, 2325, 1665, 255}, {420, 2550, 2055, 255}},
    .homePageLink = {Place{420, 2970, 1425, 255}, {420, 3195, 2895, 255}, {420, 3420, 1065, 255}},
    .ok = {4365, 1500, 1300, 300},
    .licence = {3630, 3150, 2235, 600},
};

const LogoPlaces kSplash{
    .width = 8745,
    .height = 3675,
    .name = {{2310, 300, 5265, 1425}, {2460, 450, 5265, 1425}},
    .version = {{660, 1320, 1365, 405}, {780, 1440, 1365, 405}},
    .platforms = {{480, 1860, 5715, 465}, {630, 2010, 5715, 465}},
    .icon = {1080, 720, 480, 480},
    .lines = {QLineF(90, 90, 8640, 90), QLineF(210, 3060, 8550, 3060), QLineF(90, 90, 90, 3570),
              QLineF(8640, 90, 8640, 3580), QLineF(90, 3570, 8640, 3570)},
};

}  // namespace

const AboutLayout& aboutLayout() { return kAbout; }
const LogoPlaces& splashLayout() { return kSplash; }

}  // namespace zorbin
