/*
 * Lets the user give each time slot that an import could not place a range in the timetable grid,
 * by dragging over a drawn day. The selected row of the list decides which slot the mouse acts on;
 * the grid turns mouse positions into places and passes them to the form, which holds the drag
 * state and tells the grid which places to paint green. Releasing the button records the range and
 * rereads the rows, so list and grid show what was stored. Valider then applies the whole set.
 * Places are numbered from 0, and a range is stored as two labels, the second being the start of
 * the place after the last.
 */
#include "dialogs/FicheCorrespondanceSequence.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/temps/LibellesHeures.h"

namespace tvl {

using namespace vcl;

TFicheCorrespondanceSequence* FicheCorrespondanceSequence = nullptr;

namespace {

// They add up to 410. The constructor adds 2 to get the list width, 412, and derives the form
// width from it: 8 + 412 + 16 + 180 + 8 = 624.
constexpr int kLargeursColonnesSequence[4] = {40, 110, 150, 110};
constexpr int kLargeurTitresGrilleSequence = 52;
const QColor kCouleurGrilleSequence(255, 255, 240);

// Never below 1: the row height divides by this number, and the clamp in PlaceSous needs an upper
// bound that is not under 0.
int32_t PlacesParJourSequence() { return std::max<int32_t>(1, GrilleCourante().PlacesParJour); }

// The label of a boundary. The end of a place is the start of the next one, so callers also ask
// for the number just after the last place.
std::string LibelleDebutPlace(int32_t place) {
    std::string t;
    RecupererLibelleHeureDebut(place, t);
    return t;
}

} // namespace

// La grille de la journée : une colonne, une rangée par place, les libellés des bornes à gauche.
class TGrilleSequence : public QWidget {
public:
    // Mouse tracking makes moves arrive even with no button down; the form ignores them unless a
    // drag is under way. The form is also the parent widget, so fiche_ stays valid as long as the
    // grid exists.
    explicit TGrilleSequence(TFicheCorrespondanceSequence* fiche) : QWidget(fiche), fiche_(fiche) {
        setObjectName("GrilleSequence");
        setMouseTracking(true);
    }
    // La rangée sous le point, bornée à la journée.
    int32_t PlaceSous(const QPoint& p) const {
        // With a grid 410 high and 10 places, a row is 390 / 10 = 39 pixels, so y = 100 gives 90 /
        // 39, that is place 2. Above the first row the result is brought back to 0 and below the
        // last to 9, so a drag that leaves the widget still ends on a real place.
        const int32_t n = PlacesParJourSequence();
        const int32_t r = int32_t((p.y() - kHaut) / HauteurRangee());
        return std::clamp<int32_t>(r, 0, n - 1);
    }
    // Each top is computed from the place number, not added up row after row, so rounding errors
    // do not accumulate. With rows of 39 pixels, place 2 starts at 10 + 78 = 88.
    QRect RectanglePlace(int32_t place) const {
        const double h = HauteurRangee();
        return QRect(kLargeurTitresGrilleSequence, kHaut + int(place * h), width() - kLargeurTitresGrilleSequence - 1, int(h));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const int32_t n = PlacesParJourSequence();
        // Asked for once per painting. The list must be in ascending order for the binary search
        // below, which PlacesEnVert ensures in both its cases.
        const std::vector<int32_t> vertes = fiche_->PlacesEnVert();
        const int32_t apresMidi = GrilleCourante().PremierePlaceApresMidi;
        for (int32_t place = 0; place < n; ++place) {
            const QRect r = RectanglePlace(place);
            const bool verte = std::binary_search(vertes.begin(), vertes.end(), place);
            p.fillRect(r, verte ? QColor(Qt::green) : kCouleurGrilleSequence);
            p.setPen(Qt::gray);
            p.drawRect(r);
        }
        p.setPen(Qt::black);
        // One more turn than there are places, for the label that ends the day. The text box is 16
        // high and starts 8 above the line, which centres the label on the boundary.
        for (int32_t borne = 0; borne <= n; ++borne) {
            const int y = kHaut + int(borne * HauteurRangee());
            p.drawText(QRect(0, y - 8, kLargeurTitresGrilleSequence - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                       AnsiToQString(LibelleDebutPlace(borne)));
        }
        // la barre de la demi-journée, à la rangée de la première place de l'après-midi
        if (apresMidi > 0 && apresMidi < n) {
            const int y = kHaut + int(apresMidi * HauteurRangee());
            p.setPen(QPen(Qt::darkBlue, 3));
            p.drawLine(kLargeurTitresGrilleSequence, y, width() - 1, y);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) fiche_->Appuyer(PlaceSous(e->position().toPoint()));
    }
    // No button is tested here: the form knows whether a drag has begun.
    void mouseMoveEvent(QMouseEvent* e) override { fiche_->Deplacer(PlaceSous(e->position().toPoint())); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) fiche_->Relacher(PlaceSous(e->position().toPoint()));
    }

private:
    static constexpr int kHaut = 10, kBas = 10;
    // The 4 pixel floor keeps rows visible when the day has many places; 390 / 100 would give 3.9.
    // The rows then run past the bottom of the widget, but drawing and hit testing use this same
    // height and so agree.
    double HauteurRangee() const { return std::max(4.0, double(height() - kHaut - kBas) / PlacesParJourSequence()); }
    TFicheCorrespondanceSequence* fiche_;
};

// The grid is created before the selection signal is connected and before the list is filled,
// since both use it.
TFicheCorrespondanceSequence::TFicheCorrespondanceSequence(QWidget* owner) : TForm(owner) {
    SetName("FicheCorrespondanceSequence");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    int largeurListe = 2;
    for (int l : kLargeursColonnesSequence) largeurListe += l;
    SetBounds(0, 0, 8 + largeurListe + 16 + 180 + 8, 520);
    Label1 = vcl::Child<TLabel>(this, "Label1").Bounds(8, 8, largeurListe + 196, 18);
    Label2 = vcl::Child<TLabel>(this, "Label2").Bounds(8, 28, largeurListe + 196, 18);
    TitreListe = vcl::Child<TLabel>(this, "TitreListe").Bounds(8, 54, largeurListe, 18);
    for (TLabel* l : {Label1, Label2, TitreListe}) l->SetAutoSize(false);
    ListeSequence = new QTableWidget(this);
    ListeSequence->setObjectName("ListeSequence");
    ListeSequence->setGeometry(8, 74, largeurListe, 390);
    ListeSequence->setColumnCount(4);
    ListeSequence->setSelectionMode(QAbstractItemView::SingleSelection);
    ListeSequence->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListeSequence->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListeSequence->verticalHeader()->hide();
    ListeSequence->verticalHeader()->setDefaultSectionSize(19);
    ListeSequence->horizontalHeader()->setStretchLastSection(false);
    ListeSequence->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont gras = ListeSequence->horizontalHeader()->font();
    gras.setBold(true);
    ListeSequence->horizontalHeader()->setFont(gras);
    const char* entetes[4] = {"EcnCorrespondanceSequenceCode", "EcnCorrespondanceSequenceHoraireGEP", "EcnCorrespondanceSequenceLibelle",
                              "EcnCorrespondanceSequenceCorres"};
    for (int c = 0; c < 4; ++c) {
        ListeSequence->setColumnWidth(c, kLargeursColonnesSequence[c]);
        auto* t = new QTableWidgetItem(AnsiToQString(TraduireCle(entetes[c])));
        t->setTextAlignment(Qt::AlignCenter);
        ListeSequence->setHorizontalHeaderItem(c, t);
    }
    // Two pointers to one widget: grille_ keeps the concrete type, which CentrePlace needs to
    // reach RectanglePlace.
    GrilleSequence = grille_ = new TGrilleSequence(this);
    GrilleSequence->setGeometry(8 + largeurListe + 16, 54, 180, 410);
    BtnValider = vcl::Child<TButton>(this, "BtnValider").Bounds(Width() / 2 - 45, 478, 90, 25);
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    SetCaption(TraduireCle("EcnCorrespondanceSequenceTitreFiche"));
    TitreListe->SetCaption(TraduireCle("EcnCorrespondanceSequenceTitreListe"));
    Label1->SetCaption(TraduireCle("EcnCorrespondanceSequenceLesSequences"));
    Label2->SetCaption(TraduireCle("EcnCorrespondanceSequenceSelectionnez"));
    // The hand cursor appears only with a current row, because a press without a chosen row does
    // nothing. The repaint is needed as the green places belong to the selected row.
    QObject::connect(ListeSequence, &QTableWidget::currentCellChanged, [this](int ligne, int, int, int) {
        GrilleSequence->setCursor(ligne >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        GrilleSequence->update();
    });
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { Valider(); });
    FicheCorrespondanceSequence = this;
    ActualiserListeSequence();
}

TFicheCorrespondanceSequence::~TFicheCorrespondanceSequence() {
    if (FicheCorrespondanceSequence == this) FicheCorrespondanceSequence = nullptr;
}

// Rereads the rows and puts the selection back at the same rank. The chosen rank is taken first,
// since LigneChoisie checks it against the rows still in memory; if the new list is shorter, that
// rank is not restored.
void TFicheCorrespondanceSequence::ActualiserListeSequence() {
    const int choisie = LigneChoisie();
    lignes_ = LireSequencesNonComprises();
    ListeSequence->setRowCount(int(lignes_.size()));
    for (int r = 0; r < int(lignes_.size()); ++r)
        for (int c = 0; c < 4; ++c) ListeSequence->setItem(r, c, new QTableWidgetItem(AnsiToQString(TexteCellule(r, c))));
    if (choisie >= 0 && choisie < int(lignes_.size())) ListeSequence->setCurrentCell(choisie, 0);
    // Requested explicitly: when the same row stays current, the selection signal does not fire
    // although its range may have changed.
    GrilleSequence->update();
}

// Returns -1 unless a row is current, exists in lignes_ and is really selected. The last test is
// needed because Qt can keep a current cell after its selection has been removed.
int TFicheCorrespondanceSequence::LigneChoisie() const {
    const int r = ListeSequence->currentRow();
    return r >= 0 && r < int(lignes_.size()) && !ListeSequence->selectedItems().isEmpty() ? r : -1;
}

void TFicheCorrespondanceSequence::ChoisirLigne(int ligne) { ListeSequence->setCurrentCell(ligne, 0); }

// Builds the text from the row in memory; a rank outside the list gives an empty text. The two
// time ranges show start, linking word and end, and stay empty as a whole when the start is empty,
// so the linking word is not left alone.
std::string TFicheCorrespondanceSequence::TexteCellule(int ligne, int colonne) const {
    if (ligne < 0 || ligne >= int(lignes_.size())) return {};
    const LigneSequenceNonComprise& l = lignes_[size_t(ligne)].Ligne;
    switch (colonne) {
    case 0: return l.Code.Texte();
    case 1:
        return l.DebutGEP.Longueur ? l.DebutGEP.Texte() + " " + TraduireCle("EcnCorrespondanceSequenceA") + " " + l.FinGEP.Texte()
                                   : std::string();
    case 2: return l.Libelle.Texte();
    default:
        return l.Debut.Longueur ? l.Debut.Texte() + " " + TraduireCle("EcnCorrespondanceSequencea") + " " + l.Fin.Texte() : std::string();
    }
}

// Starts a drag on the row chosen. ancre_ stays at the pressed place until release, while
// sousPointeur_ follows the mouse. fin_ is exclusive: pressing on place 3 sets it to 4.
void TFicheCorrespondanceSequence::Appuyer(int32_t place) {
    if (LigneChoisie() < 0) return;
    ancre_ = place;
    fin_ = place + 1;
    sousPointeur_ = place;
    glisse_ = true;
    premierDeplacement_ = true;
    GrilleSequence->update();
}

// Repaints only when the place changes: after a press on 3, moving to 5 takes fin_ from 4 to 6 and
// redraws, and further moves inside 5 do nothing. premierDeplacement_ lets the first move through
// even if it stays on the pressed place.
void TFicheCorrespondanceSequence::Deplacer(int32_t place) {
    if (!glisse_) return;
    sousPointeur_ = place;
    if (place + 1 != fin_ || premierDeplacement_) {
        fin_ = place + 1;
        premierDeplacement_ = false;
        GrilleSequence->update();
    }
}

// Ends the drag and records the range for the chosen row. The drag flag falls first, so the grid
// goes back to showing the stored range. If no row is chosen any more, the state is reset without
// writing anything.
void TFicheCorrespondanceSequence::Relacher(int32_t place) {
    if (!glisse_) return;
    glisse_ = false;
    const int ligne = LigneChoisie();
    if (ligne >= 0) {
        // The drag may go either way: pressing on 5 and releasing on 3 gives premiere = 3 and
        // apres = 6, so places 3, 4 and 5. The labels stored are those of the starts of 3 and 6.
        const int32_t premiere = std::min(place, ancre_), apres = std::max(place, ancre_) + 1;
        const LigneSequenceNonComprise& l = lignes_[size_t(ligne)].Ligne;
        // The stored labels are turned back into places before the comparison, so both bounds are
        // compared as numbers. A row with an incomplete range cannot match and receives the new
        // one.
        const bool memePlage = l.Debut.Longueur && l.Fin.Longueur && ChercherPlaceDeLibelle(l.Debut.Texte()) == premiere &&
                               ChercherPlaceDeLibelle(l.Fin.Texte()) == apres;
        // la même plage marquée deux fois efface celle de la ligne
        if (memePlage) ModifierPlageSequenceNonComprise(lignes_[size_t(ligne)].Numero, {}, {});
        else ModifierPlageSequenceNonComprise(lignes_[size_t(ligne)].Numero, LibelleDebutPlace(premiere), LibelleDebutPlace(apres));
    }
    ancre_ = fin_ = 0;
    sousPointeur_ = -1;
    // lignes_ is only what was last read, so the change just recorded appears after this reread.
    // It also replaces the rows to which l referred, which is why it comes last.
    ActualiserListeSequence();
}

QPoint TFicheCorrespondanceSequence::CentrePlace(int32_t place) const { return grille_->RectanglePlace(place).center(); }

// During a drag, gives the places from the anchor to the pointer, both included, in ascending
// order whichever way the mouse went. Otherwise it gives the stored range, whose end is excluded:
// bounds 3 and 6 give 3, 4, 5. No chosen row, a missing bound or a start label that matches no
// place gives an empty list.
std::vector<int32_t> TFicheCorrespondanceSequence::PlacesEnVert() const {
    std::vector<int32_t> v;
    const int ligne = LigneChoisie();
    if (ligne < 0) return v;
    if (glisse_) {
        for (int32_t p = std::min(ancre_, sousPointeur_); p <= std::max(ancre_, sousPointeur_); ++p) v.push_back(p);
        return v;
    }
    const LigneSequenceNonComprise& l = lignes_[size_t(ligne)].Ligne;
    if (!l.Debut.Longueur || !l.Fin.Longueur) return v;
    const int32_t d = ChercherPlaceDeLibelle(l.Debut.Texte()), f = ChercherPlaceDeLibelle(l.Fin.Texte());
    for (int32_t p = std::max(0, d); d >= 0 && p < f; ++p) v.push_back(p);
    return v;
}

// Asks for confirmation only when at least one row has no start. Any answer but yes returns to the
// window with nothing applied and the ranges still there to complete.
void TFicheCorrespondanceSequence::Valider() {
    const bool sansPlage = std::any_of(lignes_.begin(), lignes_.end(), [](const SequenceNonComprise& s) { return !s.Ligne.Debut.Longueur; });
    if (sansPlage && AfficherMessage(true, TraduireCle("EcnCorrespondanceSequenceCertainesSequencesSansCorrespondant"), Caption(),
                                     gmConfirmation, mbOui | mbNon, this) != mrYes)
        return;
    AppliquerSequencesNonComprises();
    SetModalResult(mrOk);
}

int MettreEnCorrespondanceSequences() {
    // A form from an earlier call is deleted only if the register of open forms gives it up;
    // otherwise it is no longer this function's to destroy, and the pointer is merely reset.
    if (FicheCorrespondanceSequence && DesinscrireFicheOuverte(FicheCorrespondanceSequence)) {
        delete FicheCorrespondanceSequence;
        FicheCorrespondanceSequence = nullptr;
    }
    FicheCorrespondanceSequence = nullptr;
    auto* f = new TFicheCorrespondanceSequence();
    const int resultat = f->ShowModal();
    // The form is handed to the register rather than deleted, so the modal result is taken
    // beforehand. The caller receives mrOk when Valider went through to the end.
    InscrireFicheOuverte(f, &FicheCorrespondanceSequence);
    return resultat;
}

} // namespace tvl
