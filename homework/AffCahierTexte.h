#pragma once
// The weekly notebook view of a teacher, a class or a group (page 8 of the teachers' data screen,
// display 5 of the classes', view 4 of the groups'): read-only, the lines of the week's notebook
// listing (tables/emploidutemps/ListeCoursCahier.h) for the one element selected in the list, with
// the week chooser that moves the listing week. Nothing here writes the base.
#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tvl {

class TFicheCahierTexte : public QWidget {
public:
    explicit TFicheCahierTexte(QWidget* parent = nullptr);
    QLabel* LabelTitre;
    QPushButton* BtnSemainePrecedente;
    QPushButton* BtnSemaineSuivante;
    QTableWidget* ListeCours;
    // The resource kind shown (2 teachers, 3 classes, 4 groups).
    int Genre = 2;
    // The element shown, 0 when the list's selection is not exactly one.
    uint32_t Ressource = 0;
    void Remplir();
    void ChangerSemaine(int32_t decalage);
    void Disposer();

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
};

// The listing rebuilt for the one element selected in the view of that kind; an empty table when
// there is not exactly one. Gives back the element, 0 for none.
uint32_t ConstruireListeCoursCahierDeLaVue(int genre);

// The view while it is shown, null otherwise.
TFicheCahierTexte* FicheCahierTexte();

void InitialiserAffCahierTexte();
void FinaliserAffCahierTexte();

} // namespace tvl
