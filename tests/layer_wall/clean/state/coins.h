#pragma once
#include <vector>
#include "platform/log.h"
#include "state/wallet.h"
