/*
 * Runs the options window of the canteen menus printout and feeds its print passes. The
 * constructor picks the year, month and week, FormShow loads the saved options, and the click
 * handlers and period selector change that state and recompute the page title. On a print or
 * preview, Imprimer turns the state into a request, builds Document from it and adds one report
 * row per document line. The report then calls back for columns, rows and cells, and the cells are
 * drawn from Document, so it has to stay filled and unchanged until the pass returns. FormClose
 * writes the options back under the key FormShow reads.
 */
#include "web/FicheImpInternetMenus.h"

#include <QSignalBlocker>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/LectureMenusCantine.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "web/MenusInternet.h"
#include "web/PeriodeMensuelle.h"
#include "web/VueNet.h"

namespace tvl {

using namespace vcl;

namespace {

// The property set and the three option names are shared by FormShow, which reads them, and
// FormClose, which writes them. Changing one cuts the link with settings already saved under it.
constexpr char kCleImpInternetMenus[] = "impInternetMenus";
constexpr char kOptionMensuelImpMenus[] = "BImpMenusMensuel";
constexpr char kOptionDupliqueImpMenus[] = "BDupliqueSemaine";
constexpr char kOptionQueMidiImpMenus[] = "BQueRepasMidi";
constexpr int32_t kTaillePoliceImpMenus = 8;
// 418 and what the two stacked period radios and the options group add, so that both show
constexpr int kHauteurFicheImpMenus = 418 + 40 + 68;

TFicheImpInternetMenus* OuverteImpInternetMenus = nullptr;

// Weeks run from 1 to 6. Anything outside goes back to the first week, not to the nearest valid
// one: 6 stays 6, while 7, 0 and -2 all give 1.
int SemaineValideImpMenus(int semaine) { return semaine <= 0 || semaine > 6 ? 1 : semaine; }

} // namespace

TFicheImpInternetMenus* FicheImpInternetMenusOuverte() { return OuverteImpInternetMenus; }

TFicheImpInternetMenus::TFicheImpInternetMenus(QWidget* owner) : TForm(owner) {
    setObjectName("FicheImpInternetMenus");
    QRVCLReport1.LignesFixes = 1;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true, .SansOptionsDeListe = true});
    GroupBoxOptions = vcl::Child<QGroupBox>(this, "GroupBoxOptions");
    GroupBoxOptions->resize(300, 64);
    CheckBoxDupliqueSemaine = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxDupliqueSemaine").Bounds(10, 18, 280, 20);
    CheckBoxQueRepasMidi = vcl::Child<QCheckBox>(GroupBoxOptions, "CheckBoxQueRepasMidi").Bounds(10, 38, 280, 20);
    QObject::connect(CheckBoxDupliqueSemaine, &QCheckBox::clicked, [this] { CheckBoxDupliqueSemaineClick(); });
    QObject::connect(CheckBoxQueRepasMidi, &QCheckBox::clicked, [this] { CheckBoxQueRepasMidiClick(); });
    VyxPanelMois = vcl::Child<TVyxPanel>(this, "VyxPanelMois").Bounds(0, 0, 175, 21);
    VyxPanelSemaine = vcl::Child<TVyxPanel>(this, "VyxPanelSemaine").Bounds(0, 0, 210, 21);
    RelierFicheImpression(this);
    QRVCLImprimante1->OnChkSelectionClick = [this](QObject*) { QRVCLImprimante1ChkSelectionClick(); };
    QRVCLImprimante1->OnChkExtractionClick = [this](QObject*) { QRVCLImprimante1ChkExtractionClick(); };

    // Which meals are served is read once, here, and held for the life of the window. Both flags
    // decide whether the lunch-only box is shown, and they go into the title and the request.
    MidiServi = RepasPublie(0, 0);
    SoirServi = RepasPublie(1, 0);
    // the period of the menus page, else the current month within the school year
    int semaine = 1;
    // When the menus page gives no period, today's year and month are taken with week 1.
    if (!PeriodeMenusInternet(Annee, Mois, semaine)) {
        int32_t a, m, j;
        DecoderDate(Maintenant(), a, m, j);
        Annee = a;
        Mois = m;
        semaine = 1;
    }
    Semaine = SemaineValideImpMenus(semaine);
    const double premiere = LireCalendrier().PremierJour;
    // Bounds the period to the school year before the selector receives it. From premiere to
    // premiere + 363 is 364 days with both ends counted, exactly 52 weeks. A first day of zero or
    // less skips the bounding and leaves the period as it was found.
    if (premiere > 0) BornerPeriodeMensuelle(premiere, premiere + 363, Annee, Mois, Semaine);
    // The callback holds a bare pointer to this window, which is valid because the window owns the
    // selector.
    Periode = std::make_unique<TFichePeriodeMensuelle>(this, VyxPanelMois, VyxPanelSemaine, premiere, premiere + 363, Annee, Mois,
                                                       Semaine, [this](int a, int m, int s) { ChangerDePeriode(a, m, s); });
    OuverteImpInternetMenus = this;
}

TFicheImpInternetMenus::~TFicheImpInternetMenus() {
    // Cleared only if it still points here: a window created later has put its own address in it,
    // and that one must remain.
    if (OuverteImpInternetMenus == this) OuverteImpInternetMenus = nullptr;
    // Members are destroyed in reverse order of declaration, so TitrePage and Document would go
    // before Periode. Dropping the selector first ensures its callback, which writes TitrePage,
    // cannot outlive them.
    Periode.reset();
}

void TFicheImpInternetMenus::FormShow() {
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 515, kHauteurFicheImpMenus, TraduireCle("EcnImpInternetMenusTitreFenetre"));
    ChargerPanneauImpression(*QRVCLImprimante1, kCleImpInternetMenus);
    // Without a stored set the defaults of the class stay: monthly, no duplicated week, both
    // meals.
    if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpInternetMenus)) {
        Mensuel = p->LireBooleen(kOptionMensuelImpMenus, true);
        DupliqueSemaine = p->LireBooleen(kOptionDupliqueImpMenus, false);
        QueRepasMidi = p->LireBooleen(kOptionQueMidiImpMenus, false);
    }
    // Copied before the month or week radio is set below, because choosing the month clears
    // DupliqueSemaine. The copy is what the week choice restores.
    dupliqueSauve_ = DupliqueSemaine;
    // lunch only means something only when both are served
    if (!(MidiServi && SoirServi)) {
        // A saved lunch-only choice is dropped as well as hidden, otherwise it would still act on
        // the title and the request with no box to untick it.
        CheckBoxQueRepasMidi->setVisible(false);
        QueRepasMidi = false;
    }
    CheckBoxDupliqueSemaine->setText(AnsiToQString(TraduireCle("EcnImpInternetMenusDupliqueSemaine")));
    CheckBoxQueRepasMidi->setText(AnsiToQString(TraduireCle("EcnImpInternetMenusQueRepasMidi")));
    GroupBoxOptions->setTitle(AnsiToQString(" " + TraduireCle("TvlRepImpressionOption") + " "));
    {
        const QSignalBlocker a(CheckBoxDupliqueSemaine), b(CheckBoxQueRepasMidi);
        CheckBoxDupliqueSemaine->setChecked(DupliqueSemaine);
        CheckBoxQueRepasMidi->setChecked(QueRepasMidi);
    }
    TQRVCLImprimante& p = *QRVCLImprimante1;
    p.DefinirLibelleSelection(TraduireCle("EcnImpInternetMenusSelectionMois"));
    p.DefinirLibelleExtraction(TraduireCle("EcnImpInternetMenusSelectionSemaine"));
    p.AfficherRessourceTout(false);
    p.EmpilerRessources(120, 120, 0);
    // the month selector right of the month radio, the week selector right of the week radio
    if (p.GroupeRessources) {
        VyxPanelMois->setParent(p.GroupeRessources);
        VyxPanelSemaine->setParent(p.GroupeRessources);
        // The two selectors are stacked one pixel apart: the first covers 14 to 34 (height 21),
        // the second starts at 36.
        VyxPanelMois->SetBounds(140, 14, 175, 21);
        VyxPanelSemaine->SetBounds(140, 36, 210, 21);
        // Qt hides a widget when its parent changes, so both panels have to be shown again after
        // setParent.
        VyxPanelMois->show();
        VyxPanelSemaine->show();
    }
    p.AjouterControleMiseEnPage(GroupBoxOptions);
    if (Mensuel) p.CocherRessourceSelection(true);
    else p.CocherRessourceExtraction(true);
    CalculerTitrePage();
}

// The set is emptied first, so everything to be kept must be written again here: the panel's own
// properties, then the three flags. An option added to FormShow needs its line here too. With no
// set available, nothing is saved.
void TFicheImpInternetMenus::FormClose() {
    TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes(kCleImpInternetMenus);
    if (!p) return;
    p->Vider();
    QRVCLImprimante1->SauverProprietes(p);
    p->AjouterBooleen(kOptionMensuelImpMenus, Mensuel);
    p->AjouterBooleen(kOptionDupliqueImpMenus, DupliqueSemaine);
    p->AjouterBooleen(kOptionQueMidiImpMenus, QueRepasMidi);
}

// Duplicating the week has no meaning for a month, so the box is unticked and disabled.
// dupliqueSauve_ is left alone: a box ticked under the week choice comes back ticked after a
// detour through the month.
void TFicheImpInternetMenus::QRVCLImprimante1ChkSelectionClick() {
    Mensuel = true;
    DupliqueSemaine = false;
    {
        const QSignalBlocker b(CheckBoxDupliqueSemaine);
        CheckBoxDupliqueSemaine->setChecked(false);
    }
    CheckBoxDupliqueSemaine->setEnabled(false);
    CalculerTitrePage();
}

void TFicheImpInternetMenus::QRVCLImprimante1ChkExtractionClick() {
    Mensuel = false;
    DupliqueSemaine = dupliqueSauve_;
    CheckBoxDupliqueSemaine->setEnabled(true);
    {
        const QSignalBlocker b(CheckBoxDupliqueSemaine);
        CheckBoxDupliqueSemaine->setChecked(DupliqueSemaine);
    }
    Semaine = SemaineValideImpMenus(Semaine);
    CalculerTitrePage();
}

// Records the user's own choice in both places, so that a later switch to the month and back finds
// it. The title does not depend on this option and is not recomputed.
void TFicheImpInternetMenus::CheckBoxDupliqueSemaineClick() {
    DupliqueSemaine = CheckBoxDupliqueSemaine->isChecked();
    dupliqueSauve_ = DupliqueSemaine;
}

void TFicheImpInternetMenus::CheckBoxQueRepasMidiClick() {
    QueRepasMidi = CheckBoxQueRepasMidi->isChecked();
    CalculerTitrePage();
}

void TFicheImpInternetMenus::ChangerDePeriode(int annee, int mois, int semaine) {
    Annee = annee;
    Mois = mois;
    Semaine = semaine;
    CalculerTitrePage();
}

// TitrePage is always updated, but the panel receives it only once it is ready. Before that, the
// value waits in the member and is handed over when the panel's parameters are initialised.
void TFicheImpInternetMenus::CalculerTitrePage() {
    TitrePage = TitrePageImpInternetMenus(Annee, Mois, Semaine, !Mensuel, MidiServi, SoirServi, QueRepasMidi);
    // the panel's page title follows the period and the options
    if (QRVCLImprimante1->Pret()) QRVCLImprimante1->SetA_TitrePage(TitrePage);
}

void TFicheImpInternetMenus::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TitrePage);
    QRVCLImprimante1->SetSelectionPortrait(true);
}

void TFicheImpInternetMenus::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// Copies the window's state into a request, so the document builder needs no access to the
// controls. The printable width is the page width less both margins, and the number of lines per
// page comes from the pass under way.
DemandeImpInternetMenus TFicheImpInternetMenus::Demande(uint32_t lignesParPage) const {
    DemandeImpInternetMenus d;
    d.Annee = Annee;
    d.Mois = Mois;
    d.Semaine = Semaine;
    d.Mensuel = Mensuel;
    d.DupliqueSemaine = DupliqueSemaine;
    d.QueRepasMidi = QueRepasMidi;
    d.MidiServi = MidiServi;
    d.SoirServi = SoirServi;
    d.JourPublie = [](int repas, int jour) { return RepasPublie(uint32_t(repas), uint32_t(jour)); };
    d.LignesParPage = lignesParPage;
    const TQRVCLReport& r = QRVCLReport1;
    d.LargeurImprimable = r.PageWidth() - r.LeftMargin() - r.RightMargin();
    d.TitrePage = TitrePage;
    return d;
}

bool TFicheImpInternetMenus::Imprimer(bool apercu) {
    DernierPassage = {};
    Document = {};
    TQRVCLReport& r = QRVCLReport1;
    // Set before the pass starts, since the formatter that cuts the texts is initialised from this
    // font, and the cells are drawn at its size.
    r.Font.SetSize(kTaillePoliceImpMenus);
    PassageImpression p;
    p.TitreDocument = "TAVELIN - Menus";
    // The document is built inside the pass because its layout needs the lines per page, known
    // only at this point.
    p.Remplir = [this](uint32_t parPage) {
        SourceImpInternetMenus s;
        s.Repas = [](double debut, double fin) { return LireRepasCantineEntre(debut, fin, " / "); };
        s.JourOuvert = [](double jour) { return AdministrationEcrans.EstJourOuvreAnnee(true, jour); };
        formateur_.Initialiser(1, QRVCLReport1.Font, QRVCLReport1.LargeurCorps);
        s.Couper = [this](const std::string& texte, int32_t largeur, bool gras) {
            // The requested width is divided by ten for the formatter, as a double so that the
            // fraction survives: 455 gives 45.5.
            formateur_.DefinirLargeur(0, largeur / 10.0);
            TCanvas& c = formateur_.Canevas();
            const TFontStyles style = c.Font.Style();
            // Bold text is usually wider, so the cut is measured in the weight asked for. The
            // previous style is put back afterwards because every call shares the same canvas.
            c.Font.SetStyle(gras ? fsBold : 0);
            std::vector<std::string> lignes;
            TEnsembleColonnes colonnes;
            colonnes.set(0);
            formateur_.DecouperTexte(colonnes, texte, " ", false, lignes);
            c.Font.SetStyle(style);
            return lignes;
        };
        Document = ConstruireImpInternetMenus(Demande(parPage), s);
        // Each row holds an index into Document.Lignes and no text, so Document must not be
        // rebuilt or reordered while rows are being drawn.
        for (size_t i = 0; i < Document.Lignes.size(); ++i) {
            LigneDocumentImpMenus& l = lignes_.Nouvelle();
            l.Indice = uint32_t(i);
            lignes_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, r, apercu, lignes_, p);
    // the pages are freed: the rows they were drawn from go too
    Document = {};
    return DernierPassage.Imprime;
}

// Old columns are released first, so a repeated call does not add them twice. Column 0, the meal
// labels, exists only with two meals; days are numbered from 1 in both cases. Five days give
// columns 0 to 5 with two meals, 1 to 5 with one. An empty document gets no column.
void TFicheImpInternetMenus::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    if (Document.Jours.empty()) return;
    if (Document.DeuxRepas)
        bande->AjouterColonne(0, 255, Document.LargeurLibelle,
                              [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                  Dessiner(0, b, ligne, etat, c, rect);
                              });
    for (int32_t j = 1; j <= int32_t(Document.Jours.size()); ++j)
        bande->AjouterColonneIndicee(
            0, 255, Document.LargeurJour,
            [this](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect, int32_t indice) {
                Dessiner(indice, b, ligne, etat, c, rect);
            },
            j);
}

bool TFicheImpInternetMenus::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

void TFicheImpInternetMenus::Dessiner(int32_t colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c,
                                      TRect& rect) {
    // Title lines, lines with no row read and an empty current row draw nothing. The index is then
    // checked against Document, which is emptied after each pass.
    if (etat.LigneTitre || !etat.LigneLue || !lignes_.Existe()) return;
    const uint32_t i = lignes_.Courante().Indice;
    if (i >= Document.Lignes.size()) return;
    DessinerCelluleImpInternetMenus(Document, Document.Lignes[i], colonne, b, ligne, c, rect, QRVCLReport1.Font.Size());
}

// The displayed page is compared with the constant plus one. With requeteSeule the function just
// answers whether printing is possible, after the same page and permission checks as a real
// launch, and opens nothing.
bool LancerImpInternetMenus(bool requeteSeule) {
    if (PageNetAffichee() != kPageNetMenus + 1 || !AdministrationEcrans.AutoriseImpressions()) return false;
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpInternetMenus>();
}

void InitialiserImpInternetMenus() {
    RegistreCoquille().AjouterRepondeurImpression("ImpInternetMenus", LancerImpInternetMenus);
}

// Closes a window still open at shutdown. The pointer is reset by the window's destructor, not
// here.
void FinaliserImpInternetMenus() {
    if (OuverteImpInternetMenus) OuverteImpInternetMenus->Close();
}

} // namespace tvl
