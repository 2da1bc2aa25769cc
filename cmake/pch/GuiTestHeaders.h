// What the screen tests share: the screens' headers, GoogleTest and Qt Test.
#pragma once

#include "GuiHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
