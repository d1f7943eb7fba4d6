/*
 * Lets the user settle, in one modal run, what an import leaves open about its pupils. The
 * constructor sorts the new pupils, reads the former ones through LireElevesHorsGEP and builds
 * every control. Marks live in marques_, index for index with anciens_; a click changes them there
 * and Peindre redraws both tables from memory. Printing takes a copy of this state, while
 * BtnValiderClick is the step that hands it on for extraction and deletion.
 * MettreAJourElevesApresImportGEP drives the run and leaves the form alive behind the global
 * pointer afterwards.
 */
#include "imports/common/FicheMAJElevesPostImportGEP.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "imports/common/ImpImportNouveauxEleves.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/Collation.h"

namespace tvl {

using namespace vcl;

// The constructor points this at the new form and the destructor clears it. Between two calls it
// still designates the last form run.
TFicheMAJElevesPostImportGEP* FicheMAJElevesPostImportGEP = nullptr;

namespace {

constexpr int kLargeurNomMajGep = 250, kLargeurMarqueMajGep = 40;
// the grey of a pupil with school data, 14803425 in the base's colour notation
const QColor kGrisDonneesMajGep(0xE1, 0xE1, 0xE1);

// Gives both tables the same read-only look, with whole rows selected. The parent owns the table.
// The horizontal scroll bar is off, so the caller must set column widths that fit the geometry it
// gives; anything wider could not be scrolled to.
QTableWidget* CreerListeMajGep(QWidget* parent, const char* nom, int colonnes) {
    auto* l = new QTableWidget(parent);
    l->setObjectName(nom);
    l->setColumnCount(colonnes);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->verticalHeader()->hide();
    l->verticalHeader()->setDefaultSectionSize(19);
    // Without this the last column could be stretched and the widths set by the constructor would
    // no longer hold.
    l->horizontalHeader()->setStretchLastSection(false);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont gras = l->horizontalHeader()->font();
    gras.setBold(true);
    l->horizontalHeader()->setFont(gras);
    return l;
}

// The item has no owner yet: the caller must hand it to a table with setHorizontalHeaderItem,
// which takes it over.
QTableWidgetItem* EnteteMajGep(const char* cle) {
    auto* t = new QTableWidgetItem(AnsiToQString(TraduireCle(cle)));
    t->setTextAlignment(Qt::AlignCenter);
    return t;
}

} // namespace

// The list of new pupils becomes the form's own, but elevesHorsGEP is held by reference: the
// caller's set must live as long as the buttons can be used, since the close button passes it on
// for change.
TFicheMAJElevesPostImportGEP::TFicheMAJElevesPostImportGEP(std::vector<NouvelEleveGEP> nouveaux, LongSet& elevesHorsGEP, QWidget* owner)
    : TForm(owner), nouveaux_(std::move(nouveaux)), elevesHorsGEP_(elevesHorsGEP) {
    SetName("FicheMAJElevesPostImportGEP");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    // the staging store's first index: name, then first name
    std::stable_sort(nouveaux_.begin(), nouveaux_.end(), [](const NouvelEleveGEP& a, const NouvelEleveGEP& b) {
        // The first name counts when the names compare equal. Two pupils equal on both keep the
        // order in which the import gave them, because the sort is stable.
        const int n = win::CompareIgnoreCase1252(a.Nom, b.Nom);
        return n != 0 ? n < 0 : win::CompareIgnoreCase1252(a.Prenom, b.Prenom) < 0;
    });
    anciens_ = LireElevesHorsGEP(elevesHorsGEP_);
    // One mark per former pupil, none set at the start. The size must follow anciens_, since the
    // other methods use one index for both vectors.
    marques_.assign(anciens_.size(), false);
    avecDonnees_ = std::any_of(anciens_.begin(), anciens_.end(), [](const AncienEleveGEP& a) { return a.ADesDonnees; });

    // The form's width follows from the columns: the left list takes 252, the right one 292, so
    // the right one starts at 12 + 252 + 24 = 288 and the form is 288 + 292 + 12 = 592 wide.
    const int largeurGauche = kLargeurNomMajGep + 2, largeurDroite = kLargeurNomMajGep + kLargeurMarqueMajGep + 2;
    const int gauche = 12, droite = gauche + largeurGauche + 24;
    SetBounds(0, 0, droite + largeurDroite + 12, 600);
    // Addresses of the members, so that one loop can create the five labels and store each in its
    // own field. They stand 18 apart: the fifth starts at 8 + 72 = 80 and ends at 98, above the
    // list titles at 106.
    TLabel** labels[5] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    const char* clesLabels[5] = {"EcnMAJElevesPostImportGEPLabel1", "EcnMAJElevesPostImportGEPLabel2", "EcnMAJElevesPostImportGEPLabel3",
                                 "EcnMAJElevesPostImportGEPLabel4", "EcnMAJElevesPostImportGEPLabel5"};
    for (int i = 0; i < 5; ++i) {
        *labels[i] = vcl::Child<TLabel>(this, ("Label" + std::to_string(i + 1)).c_str()).Bounds(gauche, 8 + 18 * i, Width() - 24, 18);
        (*labels[i])->SetAutoSize(false);
        (*labels[i])->SetCaption(TraduireCle(clesLabels[i]));
    }
    TitreNouveaux = vcl::Child<TLabel>(this, "TitreNouveaux").Bounds(gauche, 106, largeurGauche, 18);
    TitreAnciens = vcl::Child<TLabel>(this, "TitreAnciens").Bounds(droite, 106, largeurDroite, 18);
    for (TLabel* l : {TitreNouveaux, TitreAnciens}) l->SetAutoSize(false);
    ListeNouveauxEleves = CreerListeMajGep(this, "ListeNouveauxEleves", 1);
    ListeNouveauxEleves->setGeometry(gauche, 126, largeurGauche, 340);
    ListeNouveauxEleves->setColumnWidth(0, kLargeurNomMajGep);
    ListeNouveauxEleves->setHorizontalHeaderItem(0, EnteteMajGep("EcnMAJElevesPostImportGEPNom"));
    ListeAnciensEleves = CreerListeMajGep(this, "ListeAnciensEleves", 2);
    ListeAnciensEleves->setGeometry(droite, 126, largeurDroite, 340);
    ListeAnciensEleves->setColumnWidth(0, kLargeurNomMajGep);
    ListeAnciensEleves->setColumnWidth(1, kLargeurMarqueMajGep);
    ListeAnciensEleves->setHorizontalHeaderItem(0, EnteteMajGep("EcnMAJElevesPostImportGEPNom"));
    auto* suppr = EnteteMajGep("EcnMAJElevesPostImportGEPSuppr");
    suppr->setToolTip(AnsiToQString(TraduireCle("EcnMAJElevesPostImportGEPHint")));
    ListeAnciensEleves->setHorizontalHeaderItem(1, suppr);
    CBExtraire = vcl::Child<TCheckBox>(this, "CBExtraire").Bounds(gauche, 474, largeurGauche, 20);
    CBExtraire->SetCaption(TraduireCle("EcnMAJElevesPostImportGEPExtraireEleves"));
    // With no new pupil there is nothing to extract, so the box is greyed; BtnValiderClick tests
    // this state again.
    CBExtraire->setEnabled(!nouveaux_.empty());
    BtnSupprimer = vcl::Child<TButton>(this, "BtnSupprimer").Bounds(droite + largeurDroite - 30, 472, 30, 25);
    BtnSupprimer->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton));
    BtnSupprimer->setToolTip(AnsiToQString(TraduireCle("EcnMAJElevesPostImportGEPHintASupprimer")));
    PanelElevesEnRouge = vcl::Child<TLabel>(this, "PanelElevesEnRouge").Bounds(gauche, 504, Width() - 24, 34);
    PanelElevesEnRouge->SetAutoSize(false);
    PanelElevesEnRouge->SetWordWrap(true);
    PanelElevesEnRouge->Font().SetColor(0x0000C0);
    PanelElevesEnRouge->SetCaption(TraduireCle("EcnMAJElevesPostImportGEPElevesEnRouge"));
    PanelElevesEnRouge->setVisible(avecDonnees_);
    BtnImprimer = vcl::Child<TButton>(this, "BtnImprimer").Bounds(gauche, 552, 110, 25);
    BtnImprimer->SetCaption(TraduireCle("EcnMAJElevesPostImportGEPElevesImprimer"));
    BtnValider = vcl::Child<TButton>(this, "BtnValider").Bounds(Width() - 12 - 110, 552, 110, 25);
    BtnValider->SetCaption(TraduireCle("EcnMAJElevesPostImportGEPElevesFermer"));
    SetCaption("   " + TraduireCle("EcnMAJElevesPostImportGEPTitre"));
    TitreNouveaux->SetCaption(TraduireCle("EcnMAJElevesPostImportGEPNouveauxEleves") + " " + std::to_string(nouveaux_.size()));
    TitreAnciens->SetCaption(TraduireCle("EcnMAJElevesPostImportGEPElevesGEP") + " " + std::to_string(anciens_.size()));

    // A click on the name column only selects the row; the mark column alone flips the mark.
    QObject::connect(ListeAnciensEleves, &QTableWidget::cellClicked, [this](int ligne, int colonne) {
        if (colonne == 1) BasculerMarque(ligne);
    });
    QObject::connect(BtnSupprimer, &QPushButton::clicked, [this] { BtnSupprimerClick(); });
    QObject::connect(BtnImprimer, &QPushButton::clicked, [this] { BtnImprimerClick(); });
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { BtnValiderClick(); });
    FicheMAJElevesPostImportGEP = this;
    // Comes last because it fills both tables and reads marques_, which must all exist by then.
    Peindre();
}

TFicheMAJElevesPostImportGEP::~TFicheMAJElevesPostImportGEP() {
    // The test keeps the end of an older form from clearing a pointer that already designates a
    // newer one.
    if (FicheMAJElevesPostImportGEP == this) FicheMAJElevesPostImportGEP = nullptr;
}

// A row past the end answers false instead of reading outside the vector.
bool TFicheMAJElevesPostImportGEP::EstASupprimer(size_t ligne) const { return ligne < marques_.size() && marques_[ligne]; }

std::vector<uint32_t> TFicheMAJElevesPostImportGEP::ElevesASupprimer() const {
    std::vector<uint32_t> v;
    for (size_t i = 0; i < anciens_.size(); ++i)
        if (marques_[i]) v.push_back(anciens_[i].Eleve);
    return v;
}

// Rebuilds every item after each change of a mark. setItem deletes the item it replaces, so no
// pointer to an item may be kept across a call.
void TFicheMAJElevesPostImportGEP::Peindre() {
    ListeNouveauxEleves->setRowCount(int(nouveaux_.size()));
    for (int r = 0; r < int(nouveaux_.size()); ++r)
        ListeNouveauxEleves->setItem(r, 0, new QTableWidgetItem(AnsiToQString(nouveaux_[size_t(r)].Nom + " " + nouveaux_[size_t(r)].Prenom)));
    const QIcon coche = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    ListeAnciensEleves->setRowCount(int(anciens_.size()));
    for (int r = 0; r < int(anciens_.size()); ++r) {
        const AncienEleveGEP& a = anciens_[size_t(r)];
        auto* nom = new QTableWidgetItem(AnsiToQString(a.Nom + " " + a.Prenom));
        // The red name and the grey mark cell point out the rows that BasculerMarque refuses to
        // mark.
        if (a.ADesDonnees) nom->setForeground(Qt::red);
        ListeAnciensEleves->setItem(r, 0, nom);
        auto* marque = new QTableWidgetItem();
        if (a.ADesDonnees) marque->setBackground(kGrisDonneesMajGep);
        if (marques_[size_t(r)]) marque->setIcon(coche);
        marque->setToolTip(AnsiToQString(TraduireCle("EcnMAJElevesPostImportGEPHint")));
        ListeAnciensEleves->setItem(r, 1, marque);
    }
}

void TFicheMAJElevesPostImportGEP::BasculerMarque(int ligne) {
    // Qt gives rows as int, so a negative one is rejected before the conversion to size_t, which
    // would turn it into a huge index.
    if (ligne < 0 || size_t(ligne) >= anciens_.size() || anciens_[size_t(ligne)].ADesDonnees) return;
    marques_[size_t(ligne)] = !marques_[size_t(ligne)];
    Peindre();
}

void TFicheMAJElevesPostImportGEP::BtnSupprimerClick() {
    // Read before the loop changes the marks: a single mark is enough to make this click an
    // unmarking one.
    const bool certains = std::find(marques_.begin(), marques_.end(), true) != marques_.end();
    // With three pupils of whom the second has school data, a click on an unmarked list gives
    // true, false, true; the next click clears all three.
    for (size_t i = 0; i < anciens_.size(); ++i) marques_[i] = !certains && !anciens_[i].ADesDonnees;
    // Here certains still tells the state before the click, so the tooltip describes what the next
    // click will do.
    BtnSupprimer->setToolTip(AnsiToQString(
        TraduireCle(certains ? "EcnMAJElevesPostImportGEPHintASupprimer" : "EcnMAJElevesPostImportGEPHintANePasSupprimer")));
    Peindre();
}

// Prints the marks as they stand, before anything is deleted. The names are copied, so the form's
// own lists stay whole for the close button.
void TFicheMAJElevesPostImportGEP::BtnImprimerClick() {
    ListesNouveauxEleves listes;
    listes.Origine = TOrigineNouveauxEleves::Gep;
    for (const NouvelEleveGEP& n : nouveaux_) listes.Nouveaux.push_back({n.Nom, n.Prenom, false});
    // vector<bool> gives a proxy, not a bool, hence the explicit conversion.
    for (size_t i = 0; i < anciens_.size(); ++i) listes.Absents.push_back({anciens_[i].Nom, anciens_[i].Prenom, bool(marques_[i])});
    ImprimerImportNouveauxEleves(std::move(listes));
}

void TFicheMAJElevesPostImportGEP::BtnValiderClick() {
    // Being checked is not enough: a greyed box must not start an extraction.
    if (CBExtraire->isEnabled() && CBExtraire->isChecked()) ExtraireNouveauxElevesGEP(nouveaux_);
    // The result lists the pupils that were kept in spite of their mark. It stays in gardes_, so
    // the caller can read it after the run through the global pointer.
    gardes_ = SupprimerElevesHorsGEP(ElevesASupprimer(), elevesHorsGEP_);
    // Shown before the modal result is set, while the form is still open to own the message.
    if (!gardes_.empty()) AfficherMessage(true, TraduireCle("EcnMAJElevesPostImportGEPSuppImpossible"), Caption(), gmInformation, mbOK, this);
    SetModalResult(mrOk);
}

int MettreAJourElevesApresImportGEP(std::vector<NouvelEleveGEP> nouveaux, LongSet& elevesHorsGEP) {
    // The old form is deleted only if it was still registered; otherwise the pointer is merely
    // dropped.
    if (FicheMAJElevesPostImportGEP && DesinscrireFicheOuverte(FicheMAJElevesPostImportGEP)) delete FicheMAJElevesPostImportGEP;
    FicheMAJElevesPostImportGEP = nullptr;
    auto* f = new TFicheMAJElevesPostImportGEP(std::move(nouveaux), elevesHorsGEP);
    const int resultat = f->ShowModal();
    // The form is not deleted after its run: its lists and Gardes() remain readable until the next
    // call.
    InscrireFicheOuverte(f, &FicheMAJElevesPostImportGEP);
    return resultat;
}

} // namespace tvl
