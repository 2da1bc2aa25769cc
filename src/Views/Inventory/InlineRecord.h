#pragma once

// The records a form lets the user create on the spot, without leaving it.
enum class InlineRecord { ComponentField, Category, Subcategory, Type };
