// GoogleTest headers every suite includes.
#pragma once
#include "std_pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
