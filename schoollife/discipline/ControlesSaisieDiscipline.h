#pragma once
// The small controls both discipline entry windows lay out by hand at fixed places.
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace tvl {

inline QLabel* EtiquetteSaisieDiscipline(QWidget* parent, const char* nom, int x, int y, int l) {
    auto* e = new QLabel(parent);
    e->setObjectName(nom);
    e->setGeometry(x, y, l, 18);
    return e;
}

// A drop-down list: the user picks, never types.
inline QComboBox* ComboSaisieDiscipline(QWidget* parent, const char* nom, int x, int y, int l) {
    auto* c = new QComboBox(parent);
    c->setObjectName(nom);
    c->setEditable(false);
    c->setGeometry(x, y, l, 22);
    return c;
}

inline QToolButton* BoutonSaisieDiscipline(QWidget* parent, const char* nom, const char* texte, int x, int y) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nom);
    b->setText(texte);
    b->setGeometry(x, y, 22, 22);
    return b;
}

} // namespace tvl
