#pragma once

// Which of an item's fields take part in a provider's sync, as the user
// switched them on the provider's settings page.
struct SyncFieldPrefs {
    bool syncName = true;
    bool syncDescription = true;
    bool syncPrice = true;
    bool syncQuantity = true;

    bool operator==(const SyncFieldPrefs&) const = default;
};
