#pragma once
// The choice of the periods in which a footer zone of the current template is printed: nine rows,
// three of them headings that never tick; each tick rewrites the template at once, so closing has
// nothing left to save.
#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace tvl {

class TFichePeriodeBulletin : public QDialog {
public:
    // mode 0: the comment zone rubrique (4 to 6); 1 road safety, 2 computer skills, 3 first aid.
    TFichePeriodeBulletin(int mode, int rubrique, QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;
    QLabel* LabelZone = nullptr;
    QListWidget* ListePeriode = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    // A click on a row: a period row flips its bit and the template is rewritten.
    void ListePeriodeSurSelection(int ligne);
    void Remplir();

private:
    int mode_, rubrique_;
};

// Opens the chooser modally over the current template; refresh runs when it closes (the editor's
// period labels).
void OuvrirPeriodesBulletin(int mode, int rubrique, QWidget* parent, const std::function<void()>& rafraichir);

} // namespace tvl
