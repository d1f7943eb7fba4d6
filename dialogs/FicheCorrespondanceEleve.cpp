/*
 * Shows in a modal window the pairs formed by a student read from an import and a student of the
 * base, lets the user accept or refuse each pair, then applies the choices.
 * MettreEnCorrespondanceEleves drives it: it disposes of the form left by an earlier pass, builds
 * a new one and hands back what validation produced. The shared state is the table
 * CorrespondancesEleves, where each toggle is written at once; the form itself keeps only record
 * numbers. That table must therefore be filled before the form is built and stay alive as long as
 * the form can redraw a row.
 */
#include "dialogs/FicheCorrespondanceEleve.h"

#include <QCloseEvent>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>

#include "controls/LiensCoquille.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

// The last form built. It can outlive its modal call, because the form is handed to the register
// of open forms instead of being deleted on the spot.
TFicheCorrespondanceEleve* FicheCorrespondanceEleve = nullptr;

namespace {

// Turns a day count into text, counting from 30 December 1899: 36526 gives 01/01/2000. The cast
// drops the fraction of a day, so a time part has no effect. Zero stands for "no date" and gives
// an empty text rather than 30/12/1899.
QString TexteDate(double jour) {
    if (jour == 0) return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(jour)).toString("dd/MM/yyyy");
}

struct ColonneCorrespondance {
    int Largeur;
    const char* Cle;
};
// The order is the column number used by RemplirLigne, and index 4 must stay equal to
// kColonneOuiNon, which the click handler tests. The widths add up to 750 in a list 796 wide,
// which leaves 46 pixels for the frame and a vertical scroll bar. Name, first names and birth date
// use the same keys on both sides of the mark.
const ColonneCorrespondance kColonnes[] = {
    {80, "EcnCorrespondanceEleveNNational"}, {120, "EcnCorrespondanceEleveNom"}, {130, "EcnCorrespondanceElevePrenoms"},
    {70, "EcnCorrespondanceEleveNaiss"},     {30, "EcnCorrespondanceEleveOuiNon"}, {120, "EcnCorrespondanceEleveNom"},
    {130, "EcnCorrespondanceElevePrenoms"},  {70, "EcnCorrespondanceEleveNaiss"},
};

} // namespace

// Builds the controls first, then picks the texts for the mode, and fills the list last, since
// Remplir needs Liste with its columns in place. The mode is kept in mode_ because validation
// passes it on when it applies the choices.
TFicheCorrespondanceEleve::TFicheCorrespondanceEleve(ModeCorrespondanceEleves mode, QWidget* owner) : TForm(owner), mode_(mode) {
    SetName("FicheCorrespondanceEleve");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    // pas de case de fermeture : seule la validation ferme
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 820, 470);
    PanelTitre = vcl::Child<TLabel>(this, "PanelTitre").Bounds(12, 8, 790, 20);
    Label1 = vcl::Child<TLabel>(this, "Label1").Bounds(12, 34, 790, 16);
    Label2 = vcl::Child<TLabel>(this, "Label2").Bounds(12, 52, 790, 16);
    Label3 = vcl::Child<TLabel>(this, "Label3").Bounds(12, 70, 790, 16);
    Label4 = vcl::Child<TLabel>(this, "Label4").Bounds(12, 88, 790, 16);
    LabelIdentite = vcl::Child<TLabel>(this, "LabelIdentite").Bounds(12, 112, 400, 16);
    // The captions arrive later and vary with the mode; without automatic sizing the labels keep
    // the bounds given above whatever the length of the text.
    for (TLabel* l : {PanelTitre, Label1, Label2, Label3, Label4, LabelIdentite}) l->SetAutoSize(false);
    QFont gras = PanelTitre->font();
    gras.setBold(true);
    PanelTitre->setFont(gras);
    Liste = new QTableWidget(this);
    Liste->setObjectName("Liste");
    Liste->setGeometry(12, 132, 796, 280);
    // Must match the number of entries in kColonnes, which the header loop below reads by the same
    // index.
    Liste->setColumnCount(8);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->verticalHeader()->hide();
    for (int c = 0; c < 8; ++c) {
        auto* h = new QTableWidgetItem(AnsiToQString(TraduireCle(kColonnes[c].Cle)));
        h->setFont(gras);
        Liste->setHorizontalHeaderItem(c, h);
        Liste->setColumnWidth(c, kColonnes[c].Largeur);
    }
    Liste->installEventFilter(this);
    // Only a click on the mark toggles; a click elsewhere merely selects the row, so that browsing
    // the list changes no choice. Capturing the form is sound here because Liste is its child and
    // disappears with it.
    QObject::connect(Liste, &QTableWidget::cellClicked, [this](int ligne, int colonne) {
        if (colonne == kColonneOuiNon) BasculerLigne(ligne);
    });
    BtnValider = vcl::Child<TButton>(this, "BtnValider").Bounds(640, 426, 168, 28);
    QObject::connect(BtnValider, &QPushButton::clicked, [this] { BtnValiderClick(); });
    // les textes suivent l'importation, et pour l'ancienne base administrative ses options en cours
    struct TextesMode {
        const char *Titre, *Panel, *Identite, *L1, *L2, *L3, *L4;
    };
    static constexpr TextesMode kSconet{"EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveTitreSconet",
                                        "EcnCorrespondanceEleveIdentiteSCONET", "EcnCorrespondanceEleveLabelEleves1Sco",
                                        "EcnCorrespondanceEleveLabelEleves2Sco", "EcnCorrespondanceEleveLabelEleves3Sco",
                                        "EcnCorrespondanceEleveLabelEleves4Sco"};
    static constexpr TextesMode kGepLesDeux{"EcnCorrespondanceEleveTitreImportEtMAJ", "EcnCorrespondanceEleveTitreGEP",
                                            "EcnCorrespondanceEleveIdentiteGEP", "EcnCorrespondanceEleveLabelElevesImportEtMAJEleveGEP1",
                                            "EcnCorrespondanceEleveLabelEleves2", "EcnCorrespondanceEleveLabelImportEtMAJEleve3VYX3",
                                            "EcnCorrespondanceEleveLabelImportEtMAJEleve3VYX4"};
    static constexpr TextesMode kGepNouveaux{"EcnCorrespondanceEleveTitreImport", "EcnCorrespondanceEleveTitreGEP",
                                             "EcnCorrespondanceEleveIdentiteGEP", "EcnCorrespondanceEleveLabelImportEleve1",
                                             "EcnCorrespondanceEleveLabelImportEleve2", "EcnCorrespondanceEleveLabelImportEleve3",
                                             "EcnCorrespondanceEleveLabelImportEleve4"};
    static constexpr TextesMode kGepMiseAJour{"EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveTitreGEP",
                                              "EcnCorrespondanceEleveIdentiteGEP", "EcnCorrespondanceEleveLabelEleves1",
                                              "EcnCorrespondanceEleveLabelEleves2", "EcnCorrespondanceEleveLabelEleves3",
                                              "EcnCorrespondanceEleveLabelEleves4"};
    // The options are read from the running import, and only for the mode concerned. With no
    // running import both flags are false, which leads to the update texts in the choice below
    // instead of a null dereference.
    const bool nouveaux = mode == ModeCorrespondanceEleves::Gep && ImportGEPEnCours && ImportGEPEnCours->NouveauxEleves;
    const bool miseAJour = mode == ModeCorrespondanceEleves::Gep && ImportGEPEnCours && ImportGEPEnCours->MiseAJourEleves;
    static constexpr TextesMode kTexte{"EcnCorrespondanceEleveTitreImportEtMAJ", "EcnCorrespondanceEleveTitreASCII",
                                       "EcnCorrespondanceEleveIdentiteFichier", "EcnCorrespondanceEleveLabelEleves1ASCII",
                                       "EcnCorrespondanceEleveLabelEleves2Sco", "EcnCorrespondanceEleveLabelEleves3ASCII",
                                       "EcnCorrespondanceEleveLabelEleves4Sco"};
    static constexpr TextesMode kVyxLesDeux{"EcnCorrespondanceEleveTitreImportEtMAJ", "EcnCorrespondanceEleveTitreVYX",
                                            "EcnCorrespondanceEleveIdentiteVYX", "EcnCorrespondanceEleveLabelImportEleve1VYX",
                                            "EcnCorrespondanceEleveLabelImportEleve2VYX", "EcnCorrespondanceEleveLabelImportEtMAJEleve3VYX",
                                            "EcnCorrespondanceEleveLabelImportEleveMAJEleve4VYX"};
    static constexpr TextesMode kVyxNouveaux{"EcnCorrespondanceEleveTitreImport", "EcnCorrespondanceEleveTitreVYX",
                                             "EcnCorrespondanceEleveIdentiteVYX", "EcnCorrespondanceEleveLabelImportEleve1VYX",
                                             "EcnCorrespondanceEleveLabelImportEleve2VYX", "EcnCorrespondanceEleveLabelImportEleve3VYX",
                                             "EcnCorrespondanceEleveLabelImportEleve4VYX"};
    static constexpr TextesMode kVyxMiseAJour{"EcnCorrespondanceEleveTitreMAJ", "EcnCorrespondanceEleveTitreVYX",
                                              "EcnCorrespondanceEleveIdentiteVYX", "EcnCorrespondanceEleveLabelEleves1VYX",
                                              "EcnCorrespondanceEleveLabelEleves2VYX", "EcnCorrespondanceEleveLabelEleves3VYX",
                                              "EcnCorrespondanceEleveLabelEleves4VYX"};
    const bool vyx = mode == ModeCorrespondanceEleves::EmploiDuTemps;
    // Same reading for the timetable mode, on its own import object.
    const bool vyxNouveaux = vyx && ImportVyxEnCours && ImportVyxEnCours->NouveauxEleves;
    const bool vyxMiseAJour = vyx && ImportVyxEnCours && ImportVyxEnCours->MiseAJourEleves;
    // The order of the tests matters. The timetable cases come before the test "not Gep", which
    // would otherwise take them and show the Sconet texts; that test then catches any mode not
    // named here. For Gep, new students and updates both set give kGepLesDeux, new students alone
    // kGepNouveaux, and everything else, including neither flag, kGepMiseAJour.
    const TextesMode& textes = mode == ModeCorrespondanceEleves::Texte  ? kTexte
                               : vyx && vyxNouveaux && vyxMiseAJour     ? kVyxLesDeux
                               : vyx && vyxNouveaux                     ? kVyxNouveaux
                               : vyx                                    ? kVyxMiseAJour
                               : mode != ModeCorrespondanceEleves::Gep ? kSconet
                               : nouveaux && miseAJour               ? kGepLesDeux
                               : nouveaux                            ? kGepNouveaux
                                                                     : kGepMiseAJour;
    SetCaption(TraduireCle(textes.Titre));
    PanelTitre->SetCaption(TraduireCle(textes.Panel));
    LabelIdentite->SetCaption(TraduireCle(textes.Identite));
    Label1->SetCaption(TraduireCle(textes.L1));
    Label2->SetCaption(TraduireCle(textes.L2));
    Label3->SetCaption(TraduireCle(textes.L3));
    Label4->SetCaption(TraduireCle(textes.L4));
    BtnValider->SetCaption(TraduireCle("EcnCorrespondanceEleveTerminerImport"));
    Remplir();
    FicheCorrespondanceEleve = this;
}

// The global is cleared only if it still designates this form, so destroying an old form does not
// erase the pointer to a newer one. The tables are released here and not at validation, since the
// caller still reads the reports after the modal loop. LaisserTables turns that release off.
TFicheCorrespondanceEleve::~TFicheCorrespondanceEleve() {
    if (FicheCorrespondanceEleve == this) FicheCorrespondanceEleve = nullptr;
    if (!libererTables_) return;
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
}

// Walks the table in identity order and keeps record numbers, not copies: each row is read again
// from the table whenever it is drawn, so a toggle needs no second store to keep in step. Without
// a table the list is simply empty, and RemplirLigne, which does not test the table, is not
// called.
void TFicheCorrespondanceEleve::Remplir() {
    lignes_.clear();
    if (CorrespondancesEleves) {
        TPositionSauvee position(CorrespondancesEleves);
        for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, kIndexCorrespondancesIdentite); ok;
             ok = StockageAllerAuSuivant(CorrespondancesEleves, kIndexCorrespondancesIdentite))
            lignes_.push_back(StockageNumeroRecordCourant(CorrespondancesEleves));
    }
    Liste->setRowCount(int(lignes_.size()));
    for (int r = 0; r < int(lignes_.size()); ++r) RemplirLigne(r);
    // Gives the keyboard a current row from the start, so that Space works before any click.
    if (!lignes_.empty()) Liste->setCurrentCell(0, kColonneOuiNon);
}

// Rebuilds the whole row from the two records: the pair, then the base student it points to
// through l.Eleve. Both structures start zeroed, so a field left unread shows as empty. It serves
// for the first filling as well as after a toggle, because setItem deletes the item it replaces.
void TFicheCorrespondanceEleve::RemplirLigne(int rang) {
    LigneCorrespondanceEleve l{};
    StockageLireRecord(CorrespondancesEleves, lignes_[size_t(rang)], &l, sizeof l);
    Eleve e{};
    StockageLireRecord(UniteEleves().Table(), l.Eleve, &e, sizeof e);
    // Each difference is computed once and used on both sides, so the two cells that disagree turn
    // red together. The comparison is exact: a difference of case or accent counts.
    const bool nomDiffere = l.Nom.Texte() != e.Nom.Texte();
    const bool prenomDiffere = l.Prenom.Texte() != e.Prenom.Texte();
    const bool dateDiffere = l.DateNaissance != e.DateNaissance;
    // Creates the cell and places it in the list; anything specific to one cell must come after
    // this call, as is done for the mark.
    auto cellule = [&](int c, const QString& texte, bool rouge) {
        auto* item = new QTableWidgetItem(texte);
        if (rouge) item->setForeground(Qt::red);
        if (l.Accepte == 0 && (c == 6 || c == 7)) item->setBackground(palette().color(QPalette::Button));
        Liste->setItem(rang, c, item);
    };
    // The national number comes from the base student although it stands in the left-hand part; it
    // is not compared, hence never red.
    cellule(0, AnsiToQString(e.NumeroNational.Texte()), false);
    cellule(1, AnsiToQString(l.Nom.Texte()), nomDiffere);
    cellule(2, AnsiToQString(l.Prenom.Texte()), prenomDiffere);
    cellule(3, TexteDate(l.DateNaissance), dateDiffere);
    cellule(4, l.Accepte ? QStringLiteral("\u2714") : QStringLiteral("\u2718"), false);
    // Applied after the cell is created, as the general helper knows only red or the default
    // colour. The mark is green when accepted and red when refused.
    Liste->item(rang, 4)->setForeground(l.Accepte ? QColor(0, 128, 0) : QColor(Qt::red));
    Liste->item(rang, 4)->setTextAlignment(Qt::AlignCenter);
    // Keeps the choice as a number beside the drawn sign, so it can be read from the cell without
    // comparing characters.
    Liste->item(rang, 4)->setData(Qt::UserRole, int(l.Accepte));
    cellule(5, AnsiToQString(e.Nom.Texte()), nomDiffere);
    cellule(6, AnsiToQString(e.Prenom.Texte()), prenomDiffere);
    cellule(7, TexteDate(e.DateNaissance), dateDiffere);
}

// Reverses the choice in the table, then redraws the row from it. The range test also absorbs the
// -1 that currentRow gives when no row is current, which happens with an empty list.
void TFicheCorrespondanceEleve::BasculerLigne(int rang) {
    if (rang < 0 || rang >= int(lignes_.size())) return;
    // The move must come first: the reference taken next designates the current record of the
    // table, so without it another student's pair would be changed. If the move fails, nothing is
    // written.
    if (!StockageAllerAuRecord(CorrespondancesEleves, lignes_[size_t(rang)])) return;
    LigneCorrespondanceEleve& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
    // Any non-zero value counts as accepted and becomes 0; 0 becomes 1. The change is made in the
    // current record and is stored by the call that follows.
    l.Accepte = l.Accepte ? 0 : 1;
    StockageModifierRecord(CorrespondancesEleves);
    RemplirLigne(rang);
}

// Applies the choices, then reads the reports, so that these include whatever has been signalled
// up to that point. valide_ is raised before the modal result is set, because closeEvent refuses
// to close until then.
void TFicheCorrespondanceEleve::BtnValiderClick() {
    Issues = AppliquerCorrespondancesEleves(mode_);
    Signalements = SignalementsCorrespondancesEleves();
    valide_ = true;
    SetModalResult(mrOk);
}

// La liste garde Espace pour sa sélection : la bascule le lui prend avant.
bool TFicheCorrespondanceEleve::eventFilter(QObject* objet, QEvent* e) {
    if (objet == Liste && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Space) {
        BasculerLigne(Liste->currentRow());
        return true;
    }
    return TForm::eventFilter(objet, e);
}

void TFicheCorrespondanceEleve::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return; // seule la validation ferme
    TForm::keyPressEvent(e);
}

// Stops close requests that bypass the missing close box, such as a system shortcut, as long as
// validation has not run.
void TFicheCorrespondanceEleve::closeEvent(QCloseEvent* e) {
    if (!valide_) {
        e->ignore();
        return;
    }
    TForm::closeEvent(e);
}

BilanCorrespondanceEleves MettreEnCorrespondanceEleves(ModeCorrespondanceEleves mode) {
    // A form of an earlier pass may still be waiting in the register. It is deleted here only if
    // the register gives it up; otherwise the pointer is just dropped below. LaisserTables has to
    // precede the delete, or the destructor would free the table already filled for this pass.
    if (FicheCorrespondanceEleve && DesinscrireFicheOuverte(FicheCorrespondanceEleve)) {
        FicheCorrespondanceEleve->LaisserTables();
        delete FicheCorrespondanceEleve;
    }
    FicheCorrespondanceEleve = nullptr;
    auto* f = new TFicheCorrespondanceEleve(mode);
    BilanCorrespondanceEleves bilan;
    f->ShowModal();
    // Set whatever the modal loop returned; the outcome of each pair is to be read in Issues,
    // which stays empty if validation did not take place.
    bilan.Resultat = 1;
    bilan.Issues = f->Issues;
    // Without validation the form has collected nothing, so the reports are read directly.
    bilan.Signalements = f->Validee() ? f->Signalements : SignalementsCorrespondancesEleves();
    // Comes after the results are copied: from here on the form belongs to the register, and its
    // destruction also releases the tables.
    InscrireFicheOuverte(f, &FicheCorrespondanceEleve);
    return bilan;
}

} // namespace tvl
