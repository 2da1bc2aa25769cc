// What the core tests share: the core's headers, GoogleTest and Qt Test.
#pragma once

#include "CoreHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
