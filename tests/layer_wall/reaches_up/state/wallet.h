#pragma once
#include "menus/shop.h"
