// Tab into a group of radio buttons lands on its chosen item, as on every
// desktop, so that Space never changes the choice by surprise; the arrow
// keys move between the items.
#pragma once

#include <QAbstractButton>
#include <QList>
#include <QObject>

namespace common {

inline void TabToCheckedItem(const QList<QAbstractButton *> &items) {
    const auto follow = [items] {
        bool any = false;
        for (QAbstractButton *item : items) any = any || item->isChecked();
        // With none chosen the first item takes Tab.
        for (QAbstractButton *item : items) {
            const bool takesTab = item->isChecked() || (!any && item == items.front());
            item->setFocusPolicy(takesTab ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QAbstractButton *item : items) QObject::connect(item, &QAbstractButton::toggled, item, follow);
    follow();
}

}  // namespace common
