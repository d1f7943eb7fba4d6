/*
 * Lets an administrator look over the final-year marks export, correct it and write it to a text
 * file. OuvrirExportNotesTerminale loads the subject codes and sets the scope, the dialog's
 * constructor computes the rows, Actualiser filters them by tab into lignes_, and the column
 * functions draw from lignes_. Clicks change the computed rows through the ExportTerminale
 * functions, then Actualiser reads them again. Those rows, the codes and the options live outside
 * the dialog: codes and scope must be ready before it is built, and done() releases rows and
 * codes.
 */
#include "imports/exports/FicheExportNotesTerminale.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <optional>

#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranPatience.h"
#include "controls/LiensCoquille.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "dialogs/EntreesSelection.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/Folders.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetQa.h"
#include "results/brevet/ExportNotesTerminale.h"
#include "tables/EtatBase.h"
#include "tables/LectureDBase.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/UniteTable.h"

namespace tvl {

namespace {

QString TexteTerminale(const char* cle) { return vcl::AnsiToQString(TraduireCle(cle)); }

constexpr uint32_t kGaucheTerminale = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr uint32_t kCentreTerminale = vcl::DT_CENTER | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
constexpr int kLargeurTerminale = 855;
constexpr int kLargeurMatieresTerminale = 72, kLargeurMoyenneTerminale = 65;

// The folder of the file, remembered until the program ends.
std::string DossierExportTerminale;

// "00.00" with a full stop, "-" when not an ordinary mark.
std::string MoyenneTerminale(TNote n) {
    if (!NoteEstNumerique(n)) return "-";
    char texte[16];
    // The high byte holds the units and the low byte the hundredths: 3122 is 12 * 256 + 50 and
    // gives "12.50", 2309 gives "09.05".
    std::snprintf(texte, sizeof texte, "%02u.%02u", unsigned(n / 256), unsigned(n % 256));
    return texte;
}

void CelluleTerminale(TVyxCustomList* liste, const vcl::TRect& r, TListVyxDrawState etat, const std::string& texte, bool gras,
                      vcl::TColor encre, uint32_t format = kGaucheTerminale) {
    // A selected row is white on navy whatever ink was asked for, so the red of an error shows
    // only on rows that are not selected.
    const bool choisie = etat & gdSelected;
    DessinerTexteCelluleCouleurs(liste->Canvas(), r, choisie ? vcl::clNavy : vcl::clWhite, choisie ? vcl::clWhite : encre, gras, texte,
                                 format);
}

bool FinitParTerminale(const std::string& t, const std::string& fin) {
    // The length test must come first: with a text shorter than the ending, the unsigned
    // subtraction would wrap and substr would throw. Case is ignored, so "notes.txt" does end with
    // ".TXT".
    return t.size() >= fin.size() && QString::fromStdString(t.substr(t.size() - fin.size())).compare(QString::fromStdString(fin), Qt::CaseInsensitive) == 0;
}

// The computation under the wait window with its gauge; True when the user interrupted it.
bool CalculerSousJaugeTerminale(bool interruptible) {
    std::unique_ptr<TFichePatience> f(CreerFichePatience(TraduireCle("EcnExportNoteTerminaleTitre"),
                                                          TraduireCle("EcnExportNoteTerminaleCalculEnCours"), true, interruptible, false, false));
    f->setObjectName("AttenteExportNotesTerminale");
    // The callbacks set below hold a bare pointer to the wait window, which dies at the end of
    // this function. The previous set is therefore kept here and put back as soon as the
    // computation returns.
    const SuiviExportTerminale avant = SuiviExportNotesTerminale;
    TFichePatience* fiche = f.get();
    SuiviExportNotesTerminale.Affichee = [] { return true; };
    SuiviExportNotesTerminale.Demarrer = [fiche](const std::string&, uint32_t maximum) {
        // A computation that announces zero steps still gives the gauge a maximum of 1.
        fiche->Maximum = int32_t(std::max<uint32_t>(maximum, 1));
        fiche->Position = 0;
        fiche->DefinirPosition(0);
    };
    SuiviExportNotesTerminale.Avancer = [fiche] {
        fiche->DefinirPosition(fiche->Position + 1);
        // The computation occupies this thread, so events have to be pumped at each step for the
        // window to repaint and for a user's interruption to reach Interrompu.
        QApplication::processEvents();
    };
    SuiviExportNotesTerminale.Interrompu = [fiche] { return fiche->Interrompu; };
    f->Show();
    QApplication::processEvents();
    ExportTerminaleCalculer();
    SuiviExportNotesTerminale = avant;
    // hidden first: hiding gives the other windows back their input
    f->Hide();
    // With interruptible false the answer is false in every case, so such a caller can ignore it.
    return interruptible && f->Interrompu;
}

} // namespace

// The order is the priority: a codes file in the data folder hides one of the same name in the
// program folder.
std::vector<std::string> DossiersCodesMatieres() { return {win::DataFolder(), win::ProgramFolder()}; }

std::string CheminCodesMatieres() {
    for (const std::string& d : DossiersCodesMatieres()) {
        // An empty path would make QDir list the process's current folder, so it is skipped.
        if (d.empty()) continue;
        const QDir dossier(QString::fromStdString(d));
        // The folder is listed and names are compared without case, so the file is found however
        // its name is written, even on a file system that distinguishes case. An empty result
        // means that no folder has it.
        for (const QFileInfo& f : dossier.entryInfoList(QDir::Files))
            if (f.fileName().compare(kFichierCodesMatieres, Qt::CaseInsensitive) == 0) return f.absoluteFilePath().toStdString();
    }
    return std::string();
}

// Builds the controls, then runs the computation itself. When the user interrupts it, the
// constructor returns with neither columns nor rows, so the caller has to test CalculInterrompu
// before showing the dialog.
TFicheExportNotesTerminale::TFicheExportNotesTerminale(QWidget* parent) : QDialog(parent) {
    setObjectName("FicheExportNotesTerminale");
    setWindowTitle(TexteTerminale("EcnExportNoteTerminaleTitre"));
    LabelTitre = new QLabel(TexteTerminale("EcnExportNoteTerminaleLabelTitre"), this);
    LabelTitre->setObjectName("LabelTitre");
    QFont gras = LabelTitre->font();
    gras.setBold(true);
    LabelTitre->setFont(gras);
    LabelClasse = new QLabel(this);
    LabelClasse->setObjectName("LabelClasse");
    OngletFiches = new QTabWidget(this);
    OngletFiches->setObjectName("OngletFiches");
    // The pages stay empty: the tabs only act as a switch for the single list placed below them.
    // Their order matters, since the other methods take index 0 as the incomplete pupils and index
    // 1 as the exportable ones.
    for (const char* nom : {"TabFichesIncompletes", "TabFichesExportees"}) {
        auto* t = new QWidget;
        t->setObjectName(nom);
        OngletFiches->addTab(t, QString());
    }
    PanelListe = new QLabel(this);
    PanelListe->setObjectName("PanelListe");
    PanelListe->setAlignment(Qt::AlignCenter);
    // The list is a child of the panel and covers it. When a tab has no row, Actualiser hides the
    // list and the panel's own text appears in its place.
    ListeExport = new TVyxStringList(PanelListe);
    ListeExport->setObjectName("ListeExport");
    BtnClasses = new QPushButton(TexteTerminale("EcnExportNoteTerminaleClasses"), this);
    BtnClasses->setObjectName("BtnClasses");
    CBForcerExport = new QCheckBox(TexteTerminale("EcnExportNoteTerminaleForcerExport"), this);
    CBForcerExport->setObjectName("CBForcerExport");
    BtnExporter = new QPushButton(TexteTerminale("EcnExportNoteTerminaleExporter"), this);
    BtnExporter->setObjectName("BtnExporter");
    BtnFermer = new QPushButton(TexteTerminale("TvlConstFermer"), this);
    BtnFermer->setObjectName("BtnFermer");

    LabelTitre->setGeometry(12, 8, kLargeurTerminale - 24, 22);
    LabelClasse->setGeometry(12, 32, kLargeurTerminale - 24 - 115, 20);
    BtnClasses->setGeometry(kLargeurTerminale - 117, 28, 105, 26);
    OngletFiches->setGeometry(12, 56, kLargeurTerminale - 24, 28);
    PanelListe->setGeometry(12, 84, kLargeurTerminale - 24, 380);
    ListeExport->setGeometry(PanelListe->rect());
    CBForcerExport->setGeometry(12, 476, 420, 22);
    BtnExporter->setGeometry(kLargeurTerminale - 230, 472, 105, 28);
    BtnFermer->setGeometry(kLargeurTerminale - 117, 472, 105, 28);
    setFixedSize(kLargeurTerminale, 510);

    // A new check box is unticked, so each opening starts with the forced export off, whatever the
    // previous dialog left in the shared options.
    OptionsExportNotesTerminale.ExportForce = CBForcerExport->isChecked();
    // Only the first opening computes a default: the folder of the base, so "/donnees/base" gives
    // "/donnees/". The final slash is kept because InitialiserDestination appends the file name
    // directly.
    if (DossierExportTerminale.empty()) {
        const size_t barre = CheminBase.find_last_of('/');
        DossierExportTerminale = barre != std::string::npos ? CheminBase.substr(0, barre + 1) : win::ProgramFolder() + "/";
    }
    // The two title rows count as rows of the list, so lignes_[0] is drawn at row 2. Every
    // conversion between the two goes through FixedRows.
    ListeExport->SetFixedRows(2);
    ListeExport->SetVyxOptions(TVyxOptions(0));
    ListeExport->SurAccederAuPremier = [](vcl::TObject*, TListCoord) { return true; };
    ListeExport->SurAvancer = [](vcl::TObject*, TListCoord) { return true; };
    ListeExport->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState, int x, int y) {
        if (b != vcl::TMouseButton::mbLeft) return;
        const TListCoord c = ListeExport->CelluleSousSouris(x, y);
        if (c.Y < ListeExport->FixedRows()) return;
        // Handling the click can rebuild the columns and rows or open an editor, so it waits until
        // the list has finished its own mouse event. The rank passed starts at 1: row 2, the first
        // below the titles, gives 1. The call is dropped if the dialog is destroyed meanwhile.
        QTimer::singleShot(0, this, [this, c] { CliquerCellule(c.X, c.Y - ListeExport->FixedRows() + 1); });
    };
    ListeExport->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState, int x, int y) { MouvementSouris(x, y); };
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged, at a time when nothing has been computed. For the same reason the
    // constructor calls Actualiser itself at its end: selecting tab 0, already current, emits
    // nothing.
    connect(OngletFiches, &QTabWidget::currentChanged, this, [this] {
        ListeExport->ViderSelection();
        Actualiser();
    });
    connect(CBForcerExport, &QCheckBox::clicked, this, [this] {
        // Ticking the box does not compute again; it changes the test made by Complete, and the
        // existing rows are shared out afresh between the tabs.
        OptionsExportNotesTerminale.ExportForce = CBForcerExport->isChecked();
        Actualiser();
    });
    connect(BtnClasses, &QPushButton::clicked, this, [this] { BtnClassesClick(); });
    connect(BtnExporter, &QPushButton::clicked, this, [this] { BtnExporterClick(); });
    connect(BtnFermer, &QPushButton::clicked, this, [this] { done(vcl::mrCancel); });

    // the extraction is the scope of mode 1: no class to choose there
    BtnClasses->setVisible(OptionsExportNotesTerminale.Portee == 0);
    interrompu_ = CalculerSousJaugeTerminale(true);
    if (interrompu_) return;
    CBForcerExport->setVisible(ExportTerminaleCodesNonListes());
    OngletFiches->setCurrentIndex(0);
    ActualiserLabelClasse();
    Actualiser();
}

void TFicheExportNotesTerminale::ActualiserLabelClasse() {
    if (OptionsExportNotesTerminale.Portee != 0) return LabelClasse->clear();
    std::string noms;
    for (const std::string& n : ExportTerminaleNomsClassesChoisies()) noms += (noms.empty() ? "" : ", ") + n;
    LabelClasse->setText(vcl::AnsiToQString(TraduireCle("EcnExportNoteTerminaleLabelClasse") + noms));
}

void TFicheExportNotesTerminale::BtnClassesClick() {
    // The right is tested at the click, not only when the dialog opens. Choosing classes has a
    // meaning only in scope 0.
    if (!AdministrationEcrans.EstAdministrateurEnModification() || OptionsExportNotesTerminale.Portee != 0) return;
    if (!SelectionnerClasses(BtnClasses, false, true, false)) return;
    // ElementsChoisis returns what the selection just closed has left, so it must be read before
    // another selection is opened.
    const std::vector<uint32_t> choisies = ElementsChoisis();
    ExportTerminaleChoisirClasses(std::set<uint32_t>(choisies.begin(), choisies.end()));
    // The unfolded pupils are remembered by row number, and the new computation numbers its rows
    // afresh: an old number could unfold another pupil.
    developpes_.clear();
    // Not interruptible, since the dialog stays open and needs a full set of rows to show.
    CalculerSousJaugeTerminale(false);
    ActualiserLabelClasse();
    Actualiser();
}

TFicheExportNotesTerminale::~TFicheExportNotesTerminale() = default;

int TFicheExportNotesTerminale::OngletActif() const { return OngletFiches->currentIndex(); }

std::string TFicheExportNotesTerminale::InitialiserDestination() const { return DossierExportTerminale + "CANDISUP.Txt"; }

// Normally one error of any kind makes a pupil incomplete; with the forced export only blocking
// errors count. A pupil with errors but no blocking one thus moves from tab 0 to tab 1 when the
// box is ticked.
bool TFicheExportNotesTerminale::Complete(const LigneExportTerminale& l) const {
    return OptionsExportNotesTerminale.ExportForce ? l.AErreursBloquantes == 0 : l.AErreurs == 0;
}

// Declares all the columns again with their drawing functions. These capture the active tab by
// value, so the columns must be declared anew whenever the tab changes; lignes_, on the other
// hand, is read at each drawing.
void TFicheExportNotesTerminale::DeclarerColonnes() {
    TVyxStringList* l = ListeExport;
    l->SupprimerColonnes();
    // two title rows: the averages' period over its pupil and class columns, every other title over both
    const auto titre = [](std::string nom, std::string texte, std::string second = std::string()) {
        // The captures are copies because the drawing happens long after this method has returned.
        // The rectangle is widened on a copy too, which leaves the list's own cell untouched.
        return [nom, texte, second](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState) {
            vcl::TRect t = r;
            static_cast<TVyxStringList*>(liste)->EtendreCelluleFusionnee(nom, col + 1, row, t);
            DessinerTexteCelluleCouleurs(liste->Canvas(), t, liste->FixedColor(), vcl::clBlack, true, row == 1 && !second.empty() ? second : texte,
                                         kCentreTerminale);
        };
    };
    const auto ligne = [this](int row) -> const LigneTravail<LigneExportTerminale>* {
        // With two title rows, row 2 gives index 0. Title rows and rows past the end give null,
        // which every user of this function must test.
        const int rang = row - ListeExport->FixedRows();
        return rang >= 0 && size_t(rang) < lignes_.size() ? &lignes_[size_t(rang)] : nullptr;
    };
    const bool completes = OngletActif() == 1;
    // a header row in bold on white, a subject row in grey
    const auto texte = [ligne](std::function<std::string(const LigneExportTerminale&)> lire, uint32_t format = kGaucheTerminale) {
        return [ligne, lire, format](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneTravail<LigneExportTerminale>* t = ligne(row);
            if (!t) return;
            // An empty value in a pupil row is shown as a red "?", for instance a missing
            // Identifiant in column "3", which a click can then fill in. In a subject row an empty
            // value stays blank.
            const bool tete = t->Ligne.EnTete != 0;
            std::string s = lire(t->Ligne);
            const bool manque = tete && s.empty();
            CelluleTerminale(liste, r, etat, manque ? "?" : s, tete, manque ? vcl::clRed : tete ? vcl::clBlack : vcl::clGray, format);
        };
    };
    l->AjouterColonne("0", 25, titre("0", ""), nullptr,
                      [ligne, completes](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                          const LigneTravail<LigneExportTerminale>* t = ligne(row);
                          const bool coche = t && completes && t->Ligne.EnTete && t->Ligne.Exporter;
                          CelluleTerminale(liste, r, etat, coche ? "X" : "", true, vcl::clGreen, kCentreTerminale);
                      },
                      nullptr, TraduireCle("EcnExportNoteTerminaleHintCol"));
    l->AjouterColonne("1", 170, titre("1", TraduireCle("EcnExportNoteTerminaleColEleve")), nullptr,
                      texte([](const LigneExportTerminale& l) { return l.EnTete ? l.NomEleve.Texte() : "  " + l.LibelleMatiere.Texte(); }), nullptr, "");
    l->AjouterColonne("2", 90, titre("2", TraduireCle("EcnExportNoteTerminaleColClasse")), nullptr,
                      texte([](const LigneExportTerminale& l) { return l.EnTete ? l.NomClasse.Texte() : std::string(" "); }), nullptr, "");
    l->AjouterColonne("3", 90, titre("3", TraduireCle("EcnExportNoteTerminaleColINE")), nullptr,
                      texte([](const LigneExportTerminale& l) { return l.EnTete ? l.Identifiant.Texte() : std::string(" "); }), nullptr, "");
    l->AjouterColonne("4", 85, titre("4", TraduireCle("EcnExportNoteTerminaleColEtablissement")), nullptr,
                      texte([](const LigneExportTerminale& l) { return l.EnTete ? l.CodeEtablissement.Texte() : std::string(" "); }), nullptr,
                      "");
    // a pupil's count runs from "Matières" to the last column: each of those cells draws its part of it
    const auto compte = [this, completes](TVyxCustomList* liste, const LigneTravail<LigneExportTerminale>& t, int row, const vcl::TRect& r,
                                          TListVyxDrawState etat) {
        const MatieresEnTeteExportTerminale& m = ExportTerminaleMatieresEnTete(t.Numero);
        std::string texte = "     " + std::to_string(m.Matieres.size()) + " " + TraduireCle("EcnExportNoteTerminaleMatieres");
        vcl::TColor encre = vcl::clBlack;
        if (!m.NonListees.empty()) {
            texte = "     " + std::to_string(m.NonListees.size()) + " " + TraduireCle("EcnExportNoteTerminaleMatieresNonConformes");
            // On the exportable tab, a pupil withheld from the export turns grey, since his
            // non-conforming subjects no longer matter to the file.
            encre = !completes || t.Ligne.Exporter ? vcl::clRed : vcl::clGray;
        }
        const bool choisie = etat & gdSelected;
        // Background first, with no text: drawn later it would erase the part of the count written
        // below.
        CelluleTerminale(liste, r, etat, "", true, encre);
        vcl::TRect debut;
        // Each cell from "5" to "9" writes the whole text from the left edge of column "5",
        // clipped to its own rectangle, so the pieces join into one sentence. Displayed positions
        // start at 1 and cell columns at 0, hence the - 1.
        ListeExport->RectangleCellule(ListeExport->LirePositionAfficheeColonne(ListeExport->LireNumeroColonne("5")) - 1, row, debut);
        vcl::TCanvas& c = liste->Canvas();
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetColor(choisie ? vcl::clWhite : encre);
        c.TextOutClipped(r, debut.Left + 2, r.Top + (r.Bottom - r.Top - c.TextHeight(texte)) / 2, texte);
    };
    l->AjouterColonne("5", kLargeurMatieresTerminale, titre("5", TraduireCle("EcnExportNoteTerminaleColMatieres")), nullptr,
                      [ligne, compte](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                          const LigneTravail<LigneExportTerminale>* t = ligne(row);
                          if (!t) return;
                          if (t->Ligne.EnTete) return compte(liste, *t, row, r, etat);
                          const bool nonConforme = t->Ligne.Erreurs & kErreurCodeMatiereInconnu;
                          CelluleTerminale(liste, r, etat, t->Ligne.CodeMatiere.Texte(), false, nonConforme ? vcl::clRed : vcl::clGray);
                      },
                      nullptr, "");
    // The number picks the value in the order of columns "6" to "9": 0 the pupil and 1 the class
    // for the first period, 2 and 3 the same for the second. A pupil row has no average and draws
    // its part of the count instead.
    const auto moyenne = [texte, ligne, compte](int quoi) {
        const TDessinColonne cellule = texte(
            [quoi](const LigneExportTerminale& l) {
                if (l.EnTete) return std::string(" ");
                return MoyenneTerminale(quoi == 0 ? l.MoyennesEleve[0] : quoi == 1 ? l.MoyennesClasse[0] : quoi == 2 ? l.MoyennesEleve[1] : l.MoyennesClasse[1]);
            },
            kCentreTerminale);
        return [cellule, ligne, compte](TVyxCustomList* liste, int col, int row, vcl::TRect& r, TListVyxDrawState etat) {
            const LigneTravail<LigneExportTerminale>* t = ligne(row);
            if (!t) return;
            if (t->Ligne.EnTete) return compte(liste, *t, row, r, etat);
            cellule(liste, col, row, r, etat);
        };
    };
    l->AjouterColonne("6", kLargeurMoyenneTerminale, titre("6", TraduireCle("EcnExportNoteTerminaleColMoyT1"), TraduireCle("EcnExportNoteTerminaleColEleve")), nullptr, moyenne(0), nullptr, "");
    l->AjouterColonne("7", kLargeurMoyenneTerminale, titre("7", TraduireCle("EcnExportNoteTerminaleColMoyT1"), TraduireCle("EcnExportNoteTerminaleColClasse")), nullptr, moyenne(1), nullptr, "");
    l->AjouterColonne("8", kLargeurMoyenneTerminale, titre("8", TraduireCle("EcnExportNoteTerminaleColMoyT2"), TraduireCle("EcnExportNoteTerminaleColEleve")), nullptr, moyenne(2), nullptr, "");
    l->AjouterColonne("9", kLargeurMoyenneTerminale, titre("9", TraduireCle("EcnExportNoteTerminaleColMoyT2"), TraduireCle("EcnExportNoteTerminaleColClasse")), nullptr, moyenne(3), nullptr, "");
    // In title row 0, columns "6" and "7" share the number 1, and "8" and "9" the number 2, so
    // each period title spans two columns. In row 1 each column has a number of its own, which
    // keeps the pupil and class titles apart.
    l->FusionnerCellule("6", 1, 0);
    l->FusionnerCellule("7", 1, 0);
    l->FusionnerCellule("8", 2, 0);
    l->FusionnerCellule("9", 2, 0);
    for (int i = 6; i <= 9; ++i) l->FusionnerCellule(std::to_string(i), i, 1);
    l->AfficherColonneNommee("0", completes);
}

void TFicheExportNotesTerminale::Actualiser() {
    const bool completes = OngletActif() == 1;
    lignes_.clear();
    bool montrer = false;
    // The loop relies on each pupil row coming before its subject rows: montrer is decided on the
    // pupil and holds until the next one.
    for (const LigneTravail<LigneExportTerminale>& l : LireLignesTravail<LigneExportTerminale>(ExportTerminaleTableLignes(), 5)) {
        if (l.Ligne.EnTete) montrer = Complete(l.Ligne) == completes;
        if (!montrer) continue;
        // A pupil row is kept as soon as it belongs to the tab, a subject row only if its pupil is
        // unfolded. With pupil row 12 folded, the rows whose LigneEnTete is 12 are left out.
        if (l.Ligne.EnTete || developpes_.count(l.Ligne.LigneEnTete)) lignes_.push_back(l);
    }
    // Comes after lignes_ is filled and before the number of rows is set, so that the list draws
    // the new rows with functions made for the current tab.
    DeclarerColonnes();
    ListeExport->ViderSelection();
    PanelListe->setText(TexteTerminale(completes ? "EcnIDNBExportablesVide" : "EcnIDNBPasDeFichesVides"));
    ListeExport->setVisible(!lignes_.empty());
    ListeExport->DefinirNombreLignes(int(lignes_.size()), 0, 0);
    ListeExport->Invalidate();
    ActualiserTitres();
}

void TFicheExportNotesTerminale::ActualiserTitres() {
    const uint32_t completes = ExportTerminaleCompterExportables(), aExporter = ExportTerminaleCompterElevesAExporter(false);
    // When some exportable pupils are withheld, the tab shows both counts: 3 kept out of 5 gives
    // "3/5", while 5 out of 5 gives just "5".
    const std::string fiches = TraduireCle("ExnExportNoteTerminaleFicheExportee");
    OngletFiches->setTabText(1, vcl::AnsiToQString(aExporter == completes ? std::to_string(completes) + fiches
                                                                          : std::to_string(aExporter) + "/" + std::to_string(completes) + fiches));
    OngletFiches->setTabText(0, vcl::AnsiToQString(std::to_string(ExportTerminaleCompterIncompletes()) +
                                                   TraduireCle("ExnExportNoteTerminaleFicheIncomplete")));
    // Depends on the exportable pupils, not on those still marked: with all of them withheld the
    // button stays active, and BtnExporterClick answers with a message.
    BtnExporter->setEnabled(completes > 0);
}

void TFicheExportNotesTerminale::CliquerCellule(int colonne, int rang) {
    if (rang < 1 || size_t(rang) > lignes_.size()) return;
    // A copy, not a reference: the methods called below run Actualiser, which empties lignes_, and
    // ChangerCodeMatiere still reads the row afterwards.
    const LigneTravail<LigneExportTerminale> t = lignes_[size_t(rang - 1)];
    const std::string nom = ListeExport->LireNomColonneAffichee(colonne + 1);
    const bool modifiable = AdministrationEcrans.EstAdministrateurEnModification();
    // A subject row reacts in one case only: a code flagged as unknown, clicked in its own column
    // on the incomplete tab. Any other click on it changes nothing.
    if (!t.Ligne.EnTete) {
        if (OngletActif() == 0 && nom == "5" && (t.Ligne.Erreurs & kErreurCodeMatiereInconnu) && modifiable) ChangerCodeMatiere(t);
        return;
    }
    if (OngletActif() == 1 && nom == "0") {
        if (modifiable) ExportTerminaleBasculerExportEleve(t.Numero);
    } else if (OngletActif() == 0 && nom == "3" && t.Ligne.Identifiant.Longueur == 0 && modifiable) {
        // Returns without the refresh below, because SaisirIdentifiant does it itself once an
        // identifier has been accepted.
        return SaisirIdentifiant(t, rang);
    } else if (!developpes_.erase(t.Numero)) {
        // erase returns how many entries it removed: 0 means that the pupil was folded, so he is
        // unfolded here; otherwise the erase has already folded him.
        developpes_.insert(t.Numero);
    }
    Actualiser();
}

void TFicheExportNotesTerminale::SaisirIdentifiant(const LigneTravail<LigneExportTerminale>& ligne, int rang) {
    TypeToucheDeValidation touche = tvRetour;
    std::string texte;
    const int colonne = ListeExport->LirePositionAfficheeColonne(ListeExport->LireNumeroColonne("3")) - 1;
    // The editor wants a row of the list, title rows included: rank 1 with two title rows gives
    // row 2. Giving up the entry leaves everything unchanged.
    if (!SaisirDansCelluleListe(*ListeExport, TTypeDonnee::tdChaine, colonne, rang + ListeExport->FixedRows() - 1, 13, true, true, nullptr,
                                touche, texte))
        return;
    const uint32_t eleve = ExportTerminaleEleveDeLaLigne(ligne.Ligne);
    // The pupil's record is changed first, and the computed row only if that succeeds; otherwise
    // the list would show an identifier that the base does not hold. An empty entry never reaches
    // the record.
    if (texte.empty() || !ModifierNumeroNationalEleveParHandle(eleve, texte.substr(0, 13))) return;
    ExportTerminaleDonnerIdentifiant(ligne.Numero, texte);
    Actualiser();
}

void TFicheExportNotesTerminale::ChangerCodeMatiere(const LigneTravail<LigneExportTerminale>& ligne) {
    const std::vector<std::pair<std::string, std::string>> codes = ExportTerminaleCodesListes();
    std::vector<std::string> textes;
    // The texts keep the order of codes, one for one, so that the line chosen leads back to its
    // code.
    for (const auto& [code, libelle] : codes) textes.push_back(code + "  " + libelle);
    if (textes.empty() || !SelectionnerTexte(ListeExport, TraduireCle("EcnSelectionMatiereCANDISUP"), textes)) return;
    const std::vector<int> choisies = LignesChoisies();
    if (choisies.empty() || choisies.front() < 1 || size_t(choisies.front()) > codes.size()) return;
    const std::string code = codes[size_t(choisies.front() - 1)].first;
    if (AfficherMessage(true, TraduireCle("EcnExportNoteTerminalChangementCodeMatiere"), "", gmConfirmation, mbOui | mbNon) != vcl::mrYes)
        return;
    ExportTerminaleChangerCodeMatiere(ligne.Numero, code);
    Actualiser();
    // The refresh has rebuilt lignes_, so the pupil is found again by row number rather than by
    // position. If the new code made him complete, he has left this tab and nothing is selected.
    for (size_t i = 0; i < lignes_.size(); ++i)
        if (lignes_[i].Numero == ligne.Ligne.LigneEnTete) ListeExport->SelectionnerLigne(int(i) + 1);
}

void TFicheExportNotesTerminale::MouvementSouris(int x, int y) {
    const TListCoord c = ListeExport->CelluleSousSouris(x, y);
    const int rang = c.Y - ListeExport->FixedRows();
    const LigneTravail<LigneExportTerminale>* t = rang >= 0 && size_t(rang) < lignes_.size() ? &lignes_[size_t(rang)] : nullptr;
    // a non-conforming code of the incomplete tab can be changed: its subject's label tells which it is
    const bool code = t && !t->Ligne.EnTete && OngletActif() == 0 && (t->Ligne.Erreurs & kErreurCodeMatiereInconnu) &&
                      ListeExport->LireNomColonneAffichee(c.X + 1) == "5";
    // The hand appears on pupil rows, which fold and unfold, and on codes that can be changed.
    // These tests follow those of CliquerCellule on row, tab, error and column, and the two must
    // stay in step.
    const bool main = t && (t->Ligne.EnTete || code);
    ListeExport->Client()->setCursor(main ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QString bulle = code ? vcl::AnsiToQString(t->Ligne.LibelleMatiere.Texte()) : QString();
    // Mouse moves arrive in a stream, so the tip is touched only when its text changes. An empty
    // text also has to hide the bubble that is still on screen.
    if (ListeExport->Client()->toolTip() != bulle) {
        ListeExport->Client()->setToolTip(bulle);
        if (bulle.isEmpty()) QToolTip::hideText();
    }
}

// Asks for the file, then puts its questions, and writes only once each has been accepted. A
// refusal at any step returns with the dialog open and its rows intact.
void TFicheExportNotesTerminale::BtnExporterClick() {
    std::string destination = InitialiserDestination();
    {
        QFileDialog d(this, QString(), vcl::AnsiToQString(destination),
                      vcl::AnsiToQString(TraduireCle("EcnExporFiltreTexte") + " (*.TXT *.txt);;" + TraduireCle("EcnExporFiltreTousFichiers") + " (*)"));
        d.setObjectName("SaveDialogExport");
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setAcceptMode(QFileDialog::AcceptSave);
        // the replacement question is the export's own
        d.setOption(QFileDialog::DontConfirmOverwrite);
        d.selectFile(vcl::AnsiToQString(destination));
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
        destination = vcl::QStringToAnsi(d.selectedFiles().front());
        // Under the text filter, "notes" becomes "notes.TXT" while "notes.txt" stays as it is; the
        // other filter keeps the name as typed. This comes before the test for an existing file,
        // so the replacement question concerns the name really written.
        if (d.selectedNameFilter().contains("TXT") && !FinitParTerminale(destination, ".TXT")) destination += ".TXT";
    }
    // nothing to write: the previous file is not replaced by an empty one
    if (ExportTerminaleCompterElevesAExporter(false) == 0) {
        AfficherMessage(true, TraduireCle("EcnExportNoteTerminalePasDExportPossible"), "", gmInformation, mbOK);
        return;
    }
    const uint32_t incompletes = ExportTerminaleCompterIncompletes();
    // Incomplete pupils do not prevent the export of the others, but the user has to agree to go
    // on without them.
    if (incompletes > 0) {
        const std::string question = (incompletes == 1 ? TraduireCle("EcnCandiSup1FicheIncomplete1")
                                                       : std::to_string(incompletes) + " " + TraduireCle("EcnCandiSupPlsFicheIncomplete1")) +
                                     "\r" + TraduireCle("EcnCandiSupContinuerExportIDNB");
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    }
    if (QFileInfo::exists(vcl::AnsiToQString(destination))) {
        std::string question = TraduireCle("EcnExporFormatUnFichierPresentSurDisque");
        // The path takes the place of "%s" in the translated sentence; a translation without that
        // mark gets the path at its end, so the file is named either way.
        const size_t trou = question.find("%s");
        if (trou != std::string::npos) question.replace(trou, 2, destination);
        else question += " " + destination;
        question += " " + TraduireCle("EcnExporConfirmationRemplacementFichier");
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    }
    const size_t barre = destination.find_last_of('/');
    // Remembered only after the questions, so a cancelled export does not change the folder
    // proposed next. The slash is kept, as InitialiserDestination needs it.
    if (barre != std::string::npos) DossierExportTerminale = destination.substr(0, barre + 1);
    bool ecrit = false;
    ControlesDonnees.PatienterPendantProcedure(TraduireCle("EcnExportNoteTerminaleTraitementEnCours"),
                                               [&] { ecrit = ExportTerminaleEcrireFichier(destination); });
    // A failed writing leaves the dialog open with its rows, so the user can try another
    // destination.
    if (ecrit) done(vcl::mrOk);
}

// QDialog sends accept, reject, Escape and the closing of the window through this method, which
// makes it the one place to release the computed rows and the codes. lignes_ goes with them, as it
// was filled from those rows.
void TFicheExportNotesTerminale::done(int r) {
    ExportTerminaleLibererLignes();
    ExportTerminaleLibererCodes();
    lignes_.clear();
    QDialog::done(r);
}

bool OuvrirExportNotesTerminale(uint8_t mode) {
    // Mode 1 exports the extracted pupils, so an empty extraction ends here, before any file is
    // read.
    if (mode == 1 && ElevesCompterExtraits() == 0) {
        AfficherMessage(true, TraduireCle("EcnExportNoteTerminalePasDElevesExtraits") + "\r" + TraduireCle("EcnCandiSupAucunDonneeAExporter"), "",
                        gmInformation, mbOK);
        return false;
    }
    const std::string reference = CheminCodesMatieres();
    if (reference.empty()) {
        std::string message = TraduireCle("EcnExportNoteTerminalePasDeFichiersDeMatiere");
        // The message lists each folder searched with the expected file name, so the user knows
        // where to put the file.
        for (const std::string& d : DossiersCodesMatieres())
            if (!d.empty()) message += "\r\n" + d + "/" + kFichierCodesMatieres;
        AfficherMessage(true, message, "", gmInformation, mbOK);
        return false;
    }
    // The code list must exist before the reading, whose function adds one code per record.
    ExportTerminaleCreerCodes();
    const bool lu = LireFichierDBase(reference, [](const FichierDBase& f) {
        // Text fields in a dBase table are padded with spaces up to their fixed width. The padding
        // is removed, so "ABC   " is stored as "ABC".
        std::string code = f.LireChaine("MAT_COMATG"), libelle = f.LireChaine("MAT_LIMATC");
        while (!code.empty() && code.back() == ' ') code.pop_back();
        while (!libelle.empty() && libelle.back() == ' ') libelle.pop_back();
        ExportTerminaleAjouterCode(code, libelle);
        return false;
    });
    if (!lu) {
        // No dialog exists yet, so its done() will not release the codes: that has to be done
        // here.
        ExportTerminaleLibererCodes();
        return false;
    }
    // Must precede the construction below: the constructor reads the scope to show the classes
    // button and to run its computation. Any mode other than 1 gives scope 0.
    OptionsExportNotesTerminale.Portee = mode == 1 ? 1 : 0;
    TFicheExportNotesTerminale fiche(QApplication::activeWindow());
    if (fiche.CalculInterrompu()) {
        // The dialog was never shown, but reject still goes through done(), which releases the
        // rows and codes already loaded.
        fiche.reject();
        return false;
    }
    fiche.exec();
    // True means that the dialog was shown, not that a file was written: the result of exec is not
    // looked at.
    return true;
}

void InitialiserFicheExportNotesTerminale() {
    // An empty folder makes the next dialog work out its default again from the path of the base.
    DossierExportTerminale.clear();
    const auto permis = [] { return BaseChargee() && AdministrationEcrans.EstAdministrateurEnModification(); };
    RegistreCoquille().AjouterCommande({"CmdExporterNotesTerminale", "EcnCmdExporterNotesTerminale", kMenuEchanges, 73, 0, -1, 0,
                                        [permis](int32_t) {
                                            // The condition given to the registry is tested once
                                            // more at the moment of running, and the command does
                                            // nothing if it no longer holds.
                                            if (permis()) OuvrirExportNotesTerminale(0);
                                        },
                                        permis});
}

void FinaliserFicheExportNotesTerminale() {}

} // namespace tvl
