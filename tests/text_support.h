#pragma once

// The title and the author line in tests: a field's bytes, an image with a field replaced,
// and a character that tells how characters are counted.

#include "image_support.h"
#include "text_fields.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <algorithm>

namespace brevalt::testing {

// One character that takes two UTF-16 units.
inline const QString kEmoji = QString::fromUcs4(U"\U0001F600");

inline QByteArray Spaces(int n) {
    return QByteArray(n, ' ');
}

// The field's bytes, all of them.
inline QByteArray Field(const RoadImage& image, TextField field) {
    return QByteArray(reinterpret_cast<const char*>(image.bytes().data()) + FieldAt(field),
                      FieldWidth(field));
}

// The image with one field replaced by `text`, which must fill it exactly.
inline RoadImage WithField(RoadImage image, TextField field, const QByteArray& text) {
    Q_ASSERT(text.size() == FieldWidth(field));
    std::copy(text.begin(), text.end(), image.bytes().begin() + FieldAt(field));
    return image;
}

} // namespace brevalt::testing

Q_DECLARE_METATYPE(brevalt::TextField)
