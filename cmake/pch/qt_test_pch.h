// The suites that drive real windows: Qt and GoogleTest. QTest stays out: it
// reads a macro Qt defines per folder, which would void the shared header.
#pragma once
#include "qt_pch.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
