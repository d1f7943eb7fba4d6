/*
 * Shows the class and group changes proposed by an import, lets the user tick pupils, then applies
 * the choice on confirmation. ConfirmerChangementsClasses drives the sequence: it resolves the
 * pending lines, retires the previous form, fills a new one, runs it modally and collects the
 * refusals. The changes live in the shared table ChangementsClasses; the form keeps their record
 * numbers, in display order, and reads the records again on each fill. A tick is written to the
 * table first, and Remplir then rebuilds the list from it. The form's destructor releases the
 * shared tables, so their life is tied to the form's.
 */
#include "dialogs/FicheMAJClassePostImport.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <functional>
#include <QStyle>
#include <QTableWidget>

#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

// Points to the latest form built, and goes back to null when that same form is destroyed.
TFicheMAJClassePostImport* FicheMAJClassePostImport = nullptr;

namespace {

constexpr int kHauteurLigne = 19;
// Pixel widths of the tick, pupil, leaving and entering columns. They total 570, which makes the
// list 572 wide and the form 572 + 16 + 20 = 608.
constexpr int kLargeurs[4] = {30, 60, 240, 240};

// Without a table the line comes back zeroed, so EstEntete is false and the callers take it for a
// detail line.
LigneChangementClasse LireLigne(uint32_t numero) {
    LigneChangementClasse l{};
    if (ChangementsClasses) StockageLireRecord(ChangementsClasses, numero, &l, sizeof(l));
    return l;
}

// The name is read inside the callback, while the pupil found is the current one; it stays empty
// if the callback is not run.
std::string NomEleve(uint32_t ident) {
    std::string nom;
    SurEleveParIdent(ident, [&] { LireNomPrenomEleveCourant(nom); });
    return nom;
}

// The leading space belongs to the result, because callers append it straight to a caption.
// Anything outside 0 to 2 counts as GEP, which covers genre 3.
std::string Suffixe(int source) {
    switch (source) {
    case 0: return " Sconet";
    case 1: return " " + TraduireCle("EcnMAJClassePostImportLabelFichier");
    case 2: return " VYX";
    default: return " GEP";
    }
}

// L'espace sur la liste, que la vue prendrait sinon pour elle.
class FiltreEspace : public QObject {
public:
    FiltreEspace(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
            action_();
            return true;
        }
        return QObject::eventFilter(objet, e);
    }

private:
    std::function<void()> action_;
};

} // namespace

// Builds the controls and their fixed texts but no rows: Remplir has to run before the form is
// shown. source picks the heading of the last column here, and later the wording of the entering
// changes.
TFicheMAJClassePostImport::TFicheMAJClassePostImport(int source, QWidget* owner) : TForm(owner), source_(source) {
    SetName("FicheMAJClassePostImport");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    int largeurListe = 2;
    for (int l : kLargeurs) largeurListe += l;
    const int largeur = largeurListe + 2 * 8 + 20;
    SetBounds(0, 0, largeur, 470);
    LabelMessage = vcl::Child<TLabel>(this, "LabelMessage").Bounds(18, 8, largeurListe, 18);
    Label2 = vcl::Child<TLabel>(this, "Label2").Bounds(18, 30, largeurListe, 18);
    for (TLabel* l : {LabelMessage, Label2}) l->SetAutoSize(false);
    Liste = new QTableWidget(this);
    Liste->setObjectName("Liste");
    Liste->setGeometry(18, 54, largeurListe, 330);
    Liste->setColumnCount(4);
    Liste->setSelectionMode(QAbstractItemView::SingleSelection);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->verticalHeader()->hide();
    Liste->verticalHeader()->setDefaultSectionSize(kHauteurLigne);
    Liste->horizontalHeader()->setStretchLastSection(false);
    Liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = 0; c < 4; ++c) Liste->setColumnWidth(c, kLargeurs[c]);
    QFont gras = Liste->horizontalHeader()->font();
    gras.setBold(true);
    gras.setPointSize(10);
    Liste->horizontalHeader()->setFont(gras);
    BtnToutSelectionner = vcl::Child<TButton>(this, "BtnToutSelectionner").Bounds(18, 392, 30, 25);
    LabelToutSelectionner = vcl::Child<TLabel>(this, "LabelToutSelectionner").Bounds(54, 396, 200, 18);
    CBExtraire = vcl::Child<TCheckBox>(this, "CBExtraire").Bounds(18 + largeurListe - 260, 392, 260, 20);
    BtnValider = vcl::Child<TButton>(this, "BtnValider").Bounds(largeur / 2 - 45, 428, 90, 25);
    BtnValiderPartiel = vcl::Child<TButton>(this, "BtnValiderPartiel").Bounds(largeur / 2 + 55, 428, 140, 25);
    BtnAnnuler = vcl::Child<TButton>(this, "BtnAnnuler").Bounds(18, 428, 120, 25);
    BtnAnnuler->setVisible(false);
    BtnValiderPartiel->setVisible(false);
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { Valider(); });
    QObject::connect(BtnToutSelectionner, &QPushButton::clicked, [this] { ToutSelectionner(); });
    // la case de sélection, à la souris sur la première colonne ou à l'espace sur la ligne courante
    QObject::connect(Liste, &QTableWidget::cellClicked, [this](int ligne, int colonne) {
        if (colonne == 0) BasculerLigne(ligne);
    });
    // The filter is a child of the list and dies with it. currentRow is -1 when there is no
    // current row; NumeroALaLigne turns that into 0 and BasculerLigne ignores it.
    Liste->installEventFilter(new FiltreEspace(Liste, [this] { BasculerLigne(Liste->currentRow()); }));
    // pas de case de fermeture : l'écran ne se ferme que par sa validation
    OnCloseQuery = [this](TObject*, bool& fermer) { fermer = valide_; };
    BtnAnnuler->SetCaption(" " + TraduireCle("EcnMAJClassePostImportAnnuler"));
    BtnValider->SetCaption(TraduireCle("TvlConstValider"));
    BtnValiderPartiel->SetCaption(TraduireCle("EcnMAJClassePostImportValiderPartiel"));
    LabelToutSelectionner->SetCaption(TraduireCle("EcnMAJClassePostImportSelectionnerTout"));
    Label2->SetCaption(TraduireCle("EcnMAJClassePostImportSelectionnezEleves"));
    CBExtraire->SetCaption(TraduireCle("EcnMAJClassePostImportExtraire"));
    BtnToutSelectionner->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton));
    // 3 takes the general title, 0 and 1 have their own, and any other value falls to the last
    // one.
    const char* entrees = source == 3   ? "EcnMAJClassePostImportEntreesTitre"
                          : source == 0 ? "EcnMAJClassePostImportEntreesTitreSconet"
                          : source == 1 ? "EcnMAJClassePostImportEntreesTitreFichier"
                                        : "EcnMAJClassePostImportEntreesTitreVYX";
    auto* tete = new QTableWidgetItem(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton), QString());
    tete->setToolTip(AnsiToQString(TraduireCle("EcnMAJClassePostImportAffecter")));
    Liste->setHorizontalHeaderItem(0, tete);
    Liste->setHorizontalHeaderItem(1, new QTableWidgetItem(AnsiToQString(TraduireCle("EcnMAJClassePostImportEleves"))));
    auto* sorties = new QTableWidgetItem(AnsiToQString(TraduireCle("EcnMAJClassePostImportSortiesTitre")));
    sorties->setToolTip(AnsiToQString(TraduireCle("EcnMAJClassePostImportSorties")));
    Liste->setHorizontalHeaderItem(2, sorties);
    auto* titreEntrees = new QTableWidgetItem(AnsiToQString(TraduireCle(entrees)));
    titreEntrees->setToolTip(AnsiToQString(TraduireCle("EcnMAJClassePostImportEntrees")));
    Liste->setHorizontalHeaderItem(3, titreEntrees);
    FicheMAJClassePostImport = this;
}

TFicheMAJClassePostImport::~TFicheMAJClassePostImport() {
    // The pointer is left alone when another instance already stands there, or when
    // ConfirmerChangementsClasses has cleared it beforehand.
    if (FicheMAJClassePostImport == this) FicheMAJClassePostImport = nullptr;
    // les tables vivent jusqu'à la destruction de l'écran au plus tard
    LibererChangementsClasses();
}

// Gives 0 for a row outside the list, meaning no record. With three rows, 2 gives the third number
// while 3 and -1 both give 0.
uint32_t TFicheMAJClassePostImport::NumeroALaLigne(int ligne) const {
    return ligne >= 0 && size_t(ligne) < numeros_.size() ? numeros_[size_t(ligne)] : 0;
}

std::string TFicheMAJClassePostImport::TexteLigne(int ligne) const {
    const LigneChangementClasse l = LireLigne(NumeroALaLigne(ligne));
    if (l.EstEntete) return std::string(l.Selectionne ? "[x] " : "[ ] ") + NomEleve(l.IdentEleve);
    return TexteSortieChangement(l) + " | " + TexteEntreeChangement(l, source_);
}

// Rebuilds the list in two passes: the record numbers in the order of the display index, then one
// read by number for each row. Row r and numeros_[r] stay in step, which NumeroALaLigne relies on.
void TFicheMAJClassePostImport::Remplir() {
    numeros_.clear();
    TTableStockage* t = ChangementsClasses;
    if (t) {
        TPositionSauvee p(t);
        for (bool ok = StockageAllerAuPremier(t, kIndexChangementsAffichage); ok && StockageStatut > 0;
             ok = StockageAllerAuSuivant(t, kIndexChangementsAffichage))
            numeros_.push_back(StockageNumeroRecordCourant(t));
    }
    // Header rows merge columns 1 to 3. Spans of an earlier fill would otherwise stay on their
    // rows, even where a detail line now stands.
    Liste->clearSpans();
    Liste->setRowCount(int(numeros_.size()));
    const QIcon coche = QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
    for (int r = 0; r < int(numeros_.size()); ++r) {
        const LigneChangementClasse l = LireLigne(numeros_[size_t(r)]);
        // The new items replace and free the former ones, so an old tick, colour or bold font does
        // not survive a refill.
        for (int c = 0; c < 4; ++c) Liste->setItem(r, c, new QTableWidgetItem());
        if (l.EstEntete) {
            QFont gras = Liste->font();
            gras.setBold(true);
            gras.setPointSize(9);
            auto* nom = Liste->item(r, 1);
            nom->setText(AnsiToQString("    " + NomEleve(l.IdentEleve)));
            nom->setFont(gras);
            for (int c = 1; c < 4; ++c) {
                Liste->item(r, c)->setBackground(Qt::gray);
                Liste->item(r, c)->setForeground(Qt::white);
            }
            // The name gets the width of the three merged columns, 60 + 240 + 240 = 540 pixels;
            // column 0 stays apart to carry the tick.
            Liste->setSpan(r, 1, 1, 3);
            auto* caseChoix = Liste->item(r, 0);
            caseChoix->setBackground(Qt::white);
            if (l.Selectionne) caseChoix->setIcon(coche);
            caseChoix->setToolTip(AnsiToQString(TraduireCle("EcnMAJClassePostImportAffecter")));
            continue;
        }
        // A detail line leaves columns 0 and 1 blank, so the pupil is the one of the header row
        // above it.
        Liste->item(r, 2)->setText(AnsiToQString(TexteSortieChangement(l)));
        Liste->item(r, 3)->setText(AnsiToQString(TexteEntreeChangement(l, source_)));
    }
    MettreAJourSelection();
}

// The label comes from the same test that ToutSelectionner inverts, so it announces what the
// button will do. The two must change together.
void TFicheMAJClassePostImport::MettreAJourSelection() {
    LabelToutSelectionner->SetCaption(TraduireCle(ChangementSelectionne() ? "EcnMAJClassePostImportDeSelectionnerTout"
                                                                           : "EcnMAJClassePostImportSelectionnerTout"));
    // Validation stays possible with no pupil ticked, since it is the way out of the form; Valider
    // has a separate question for that case.
    BtnValider->setEnabled(true);
    CBExtraire->setEnabled(BtnValider->isEnabled());
    BtnValiderPartiel->setEnabled(BtnValider->isEnabled());
}

// The choice is made per pupil, so a detail line or a row outside the list is ignored.
void TFicheMAJClassePostImport::BasculerLigne(int ligne) {
    const uint32_t numero = NumeroALaLigne(ligne);
    if (!numero || !LireLigne(numero).EstEntete) return;
    // The toggle has to precede the refill, which reads the table. The current cell is then set
    // again so that another press of space acts on the same pupil.
    BasculerSelectionEleve(numero);
    Remplir();
    Liste->setCurrentCell(ligne, 0);
}

void TFicheMAJClassePostImport::ToutSelectionner() {
    SelectionnerTousChangements(!ChangementSelectionne());
    Remplir();
}

// Asks, applies, reports the refusals, refreshes the shell, then closes. An answer other than yes
// returns before anything is applied and leaves the form open with its ticks.
void TFicheMAJClassePostImport::Valider() {
    const uint32_t n = CompterElevesSelectionnes();
    const int genres = GenresChangements();
    // genres is 1 for classes alone and 2 for groups alone; other values take the mixed wording.
    // The count is written when it is not 0: three pupils with genres 1 give "3 ", the class
    // sentence, then the request to continue.
    const char* cle = genres == 1   ? (n ? "EcnMAJClassePostImportElevesVontChangerDeClasse" : "EcnMAJClassePostImportAucunEleveNeVaChanger")
                      : genres == 2 ? (n ? "EcnMAJClassePostImportElevesVontChangerDeGroupe"
                                         : "EcnMAJClassePostImportAucunEleveNeVaChangerDeGroupe")
                                    : (n ? "EcnMAJClassePostImportElevesVontChangerDeClasseGrpe"
                                         : "EcnMAJClassePostImportAucunEleveNeVaChangerClasseGroupe");
    const std::string question =
        (n ? std::to_string(n) + " " : std::string()) + TraduireCle(cle) + " " + TraduireCle("EcnMAJClassePostImportVoulezVousContinuer");
    if (AfficherMessage(true, question, Caption(), gmConfirmation, mbOui | mbNon, this) != mrYes) return;
    // The refusals stay in the form, where ConfirmerChangementsClasses fetches them after the
    // modal loop.
    refus_ = AppliquerChangementsClasses(CBExtraire->isChecked());
    if (!refus_.empty()) {
        // chaque déplacement refusé, avec son élève et sa raison, avant de fermer
        std::string texte = TraduireCle("EcnMAJClassePostImportChangementsRefuses");
        for (const ChangementNonApplique& r : refus_) texte += "\n" + r.Eleve + " : " + r.Changement + " (" + r.Raison + ")";
        AfficherMessage(true, texte, Caption(), gmInformation, mbOK, this);
    }
    // la liste des élèves montre l'extraction qui vient d'être faite
    if (CBExtraire->isChecked()) SelectionnerOnglet(1, 4);
    ActualiserVueCourante(true, 1);
    // Has to be set before the modal result, because OnCloseQuery refuses to close while valide_
    // is false.
    valide_ = true;
    SetModalResult(mrOk);
}

int ConfirmerChangementsClasses(bool gep, int source, bool fichierTexte, std::vector<ChangementNonApplique>* nonAppliques) {
    std::vector<ChangementNonApplique> ecartes;
    // The count is taken after the resolution, so a caller can receive lines set aside together
    // with the result 2.
    ResoudreChangementsClasses(ecartes);
    if (nonAppliques) nonAppliques->insert(nonAppliques->end(), ecartes.begin(), ecartes.end());
    if (NombreChangementsClasses() == 0) return 2;
    // gep wins over fichierTexte, which wins over source: a text file with source 0 gives 1, not
    // 0.
    const int genre = gep ? 3 : fichierTexte ? 1 : source == 0 ? 0 : 2;
    if (FicheMAJClassePostImport && DesinscrireFicheOuverte(FicheMAJClassePostImport)) {
        // l'instance précédente libère les tables en partant : les garder pour celle-ci
        TFicheMAJClassePostImport* ancienne = FicheMAJClassePostImport;
        FicheMAJClassePostImport = nullptr;
        TTableStockage* c = ChangementsClasses;
        TTableStockage* g = GroupesElevesImport;
        // With both pointers null, the old form's destructor has no hold on the tables. They have
        // to be back in place before the new form is filled from them.
        ChangementsClasses = GroupesElevesImport = nullptr;
        delete ancienne;
        ChangementsClasses = c;
        GroupesElevesImport = g;
    }
    FicheMAJClassePostImport = nullptr;
    auto* f = new TFicheMAJClassePostImport(genre);
    const int genres = GenresChangements();
    f->LabelMessage->SetCaption(" " + TraduireCle(genres == 1   ? "EcnMAJClassePostImportMessageTitreClasse"
                                                  : genres == 2 ? "EcnMAJClassePostImportMessageTitreGroupe"
                                                                : "EcnMAJClassePostImportMessageTitre"));
    // Genre 1 has a title text of its own; Suffixe(1) uses another key, which serves for Label2
    // below.
    f->SetCaption(TraduireCle("EcnMAJClassePostImportTitre") + (genre == 1 ? " " + TraduireCle("EcnMAJClassePostImportTitreFichier") : Suffixe(genre)));
    const char* cle = gep ? "EcnMAJClassePostImportLabel2"
                          : genres == 1 ? "EcnMAJClassePostImportLabel2Classe"
                          : genres == 2 ? "EcnMAJClassePostImportLabel2Groupe"
                                        : "EcnMAJClassePostImportLabel2";
    f->Label2->SetCaption(" " + TraduireCle(cle) + Suffixe(genre));
    f->Remplir();
    const int resultat = f->ShowModal();
    // Added behind the lines set aside at resolution, and copied before the form is handed to the
    // register of open forms.
    if (nonAppliques) nonAppliques->insert(nonAppliques->end(), f->Refus().begin(), f->Refus().end());
    InscrireFicheOuverte(f, &FicheMAJClassePostImport);
    return resultat == mrOk ? 1 : resultat;
}

} // namespace tvl
