#pragma once

// The module `Common`, topic by topic.

#include "warscript/rules/Common/bursts.hpp"
#include "warscript/rules/Common/economy.hpp"
#include "warscript/rules/Common/equipment.hpp"
#include "warscript/rules/Common/features.hpp"
#include "warscript/rules/Common/generals.hpp"
#include "warscript/rules/Common/instances.hpp"
#include "warscript/rules/Common/league.hpp"
#include "warscript/rules/Common/payment.hpp"
#include "warscript/rules/Common/platforms.hpp"
#include "warscript/rules/Common/screens.hpp"
