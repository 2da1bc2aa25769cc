#pragma once

#include "Platform/Decimal.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

// One preset of the built-in catalogue of label stock: Dymo labels by the
// model number the maker prints on the box, and two Brother DK rolls. Never
// stored; the user turns a preset into a label size of their own.
//
// Each list is built once, on first use, by exactly one thread while any
// others wait, and is read-only afterwards, so any thread may read it. The
// ids are made while building and live only as long as the process: they
// tell presets apart in pickers and must never be stored.
struct DymoLabelSize {
    QUuid id;
    QString name;
    // Text, not a number: "1738595", "DK-2205".
    QString modelNumber;
    Decimal widthInches;
    Decimal heightInches;

    // "30256 – Shipping (4" × 2.3125")": sizes in plain decimals whatever
    // the user's language, so the text reads the same on every screen.
    QString displayName() const;

    // All five fields, the id first: two presets of the same name and size
    // still differ.
    friend bool operator==(const DymoLabelSize&, const DymoLabelSize&) = default;
    friend size_t qHash(const DymoLabelSize& size, size_t seed = 0) noexcept { return size.hash(seed); }

    static const QList<DymoLabelSize>& addressSizes();
    static const QList<DymoLabelSize>& shippingSizes();
    static const QList<DymoLabelSize>& fileFolderSizes();
    static const QList<DymoLabelSize>& multiPurposeSizes();
    static const QList<DymoLabelSize>& mediaSizes();
    static const QList<DymoLabelSize>& specialtySizes();
    static const QList<DymoLabelSize>& nameBadgeSizes();
    static const QList<DymoLabelSize>& postageSizes();
    static const QList<DymoLabelSize>& continuousSizes();
    static const QList<DymoLabelSize>& europeanSizes();
    static const QList<DymoLabelSize>& largeFormatSizes();
    // The eleven lists above joined in that order, sharing their ids.
    static const QList<DymoLabelSize>& allSizes();
    // Stock of other makers; not part of allSizes().
    static const QList<DymoLabelSize>& otherSizes();

    // The first preset of allSizes() whose model number is exactly this text
    // (case and spaces count); otherSizes() is not searched.
    static std::optional<DymoLabelSize> withModelNumber(QStringView modelNumber);

private:
    size_t hash(size_t seed) const noexcept;
};
