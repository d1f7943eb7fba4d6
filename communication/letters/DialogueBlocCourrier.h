#pragma once
// The dialog where one repeated block of a template is written: the text copied once per absence,
// lateness, punishment or sanction of the letter, between the two markers of its kind, with the
// block fields of that kind offered in a menu. The block comes and goes as RTF, markers included.
#include <QByteArray>
#include <QDialog>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class QLabel;
class QMenu;
class QPushButton;
class QTextDocument;
class QToolButton;

namespace tvl {

class TTexteRicheCorrige;

struct MarqueursBloc {
    QString Ouverture;
    QString Fermeture;
    bool Valide() const { return !Ouverture.isEmpty(); }
};
// The two markers of a block kind 0 to 7 (GenreBloc); empty for any other.
MarqueursBloc MarqueursDuBloc(int genre);
// The menu entry that inserts a block kind in a pupil letter (21 absences, 25 lateness…); -1 for none.
int CodeRubriqueDuBloc(int genre);

// The block fields (numbers of the 84) a kind offers for the menu code it was opened with: the
// punishment kinds only under their own code. Empty for a kind outside 0 to 7.
std::vector<int> SousRubriquesDuBloc(int genre, int code);
// The same from the ten fields of supervisor letters: absences and lateness only.
std::vector<int> SousRubriquesReduitesDuBloc(int genre);
// The French label of block field n of the 84, shown in the menu.
QString LibelleSousRubrique(int numero, std::span<const char* const> noms);

// The block that encloses a position of the document: from the first character of the opening
// marker to the last of the closing one. False when no block of that kind holds the position, or
// its closing marker is missing.
bool TrouverBlocAutour(const QTextDocument& document, int position, const MarqueursBloc& marqueurs, int& debut, int& fin);

class TDialogueBlocCourrier : public QDialog {
public:
    // noms: the 84 block-field names; rubriques: which of them the menu offers, in order.
    TDialogueBlocCourrier(int genre, std::span<const char* const> noms, std::vector<int> rubriques, QWidget* parent = nullptr);

    // The block's text without its markers, from RTF holding them.
    bool ChargerBloc(const QByteArray& rtf);
    // The text between the kind's markers, as RTF.
    QByteArray BlocEcrit();

    QLabel* LabelEditeur = nullptr;
    QToolButton* VyxSBInsererRubrique = nullptr;
    QMenu* PopupMenuInsererRubrique = nullptr;
    TTexteRicheCorrige* RichEditAbsence = nullptr;
    QPushButton* BtnAnnuler = nullptr;
    QPushButton* BtnValider = nullptr;

private:
    MarqueursBloc marqueurs_;
};

// Opens the dialog for a new block (edition false, the stream ignored) or for the block the stream
// holds; True when validated, the stream then holding the block with its markers. A kind outside 0
// to 7 (0 and 1 for supervisor letters) answers False and leaves the stream as it was; so does a
// cancel. noms: the 84 block-field names, those of the merge context by default.
bool EditerBlocCourrier(bool edition, int genre, int code, QByteArray& flux, QWidget* parent = nullptr,
                        std::span<const char* const> noms = {});
bool EditerBlocAbsencesRetards(bool edition, int genre, int code, QByteArray& flux, QWidget* parent = nullptr,
                               std::span<const char* const> noms = {});

} // namespace tvl
