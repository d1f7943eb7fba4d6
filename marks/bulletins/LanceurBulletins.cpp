// The report-card launcher and the preview's backdrop.
#include "marks/bulletins/LanceurBulletins.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <memory>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/NotesPourEcrans.h"
#include "marks/bulletins/ImpressionBulletins.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "marks/bulletins/ParamImpListeBulletin.h"
#include "platform/vcl/Builder.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/SortiePdf.h"
#include "print/options/ParamImpBulletin.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

using namespace vcl;

// Launches a report-card run from the current view and supplies the window that stands behind the
// preview. ImprimerBulletins fills one request that lives as long as the program, gives it to the
// print dialog, then passes it to ExecuterImpressionBulletins for a preview or a print, and may
// loop back to the dialog. TesterImpressionBulletins answers whether the command is available, or
// runs it. The print counts are read later from that same request. InitialiserLanceurBulletins
// connects these functions to NotesEcrans, and FinaliserLanceurBulletins frees the two windows.
int32_t NombreCopiesBulletin = 1;
bool ApercuBulletins = false;
TFicheParamImpListeBulletin* FicheParamImpListeBulletin = nullptr;
TFichePrevoirPanel* FichePrevoirPanel = nullptr;
EcransOngletBulletins SousEcransBulletins;

// A borderless, topmost window that takes no input. The final FormResize gives it its size before
// it is first shown, and the two handlers adjust it again afterwards.
TFichePrevoirPanel::TFichePrevoirPanel() {
    SetName("FichePrevoirPanel");
    SetCaption("Aper\xE7u");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetStayOnTop(true);
    Position = TPosition::poScreenCenter;
    setFont(QFont("MS Sans Serif", 8));
    SetEnabled(false);
    PanelPrevoir = vcl::Child<TVyxPanel>(this, "PanelPrevoir");
    PanelPrevoir->SetAlign(TAlign::alClient);
    OnShow = [this](TObject*) { FormResize(); };
    OnResize = [this](TObject*) { FormResize(); };
    FormResize();
}

// Covers the whole screen that holds the main window, or the primary screen when there is no main
// window.
void TFichePrevoirPanel::FormResize() {
    const QWidget* principale = Application().MainForm;
    const QScreen* ecran = principale && principale->screen() ? principale->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect g = ecran->geometry();
    // SetBounds can fire OnResize, which comes back here: the size test ends that loop once the
    // window matches the screen.
    if (Width() != g.width() || Height() != g.height()) SetBounds(g.x(), g.y(), g.width(), g.height());
}

namespace {

// The layout of the resource view: subjects, teachers, groups, classes; the others keep the last one.
void ChoisirMiseEnPage() {
    switch (VueRessourceCourante) {
        case kVueRessourceMatieres: MiseEnPageCourante = 0; break;
        case kVueRessourceProfesseurs: MiseEnPageCourante = 1; break;
        case kVueRessourceGroupes: MiseEnPageCourante = 2; break;
        case kVueRessourceClasses: MiseEnPageCourante = 3; break;
        // Pupils, or a view not listed here, leave MiseEnPageCourante as the last listed view set
        // it.
        default: break;
    }
}

// What the view selects, for the dialog's counts and the engine.
void LireSelection(SelectionBulletinsImpression& s, uint32_t eleve) {
    switch (VueRessourceCourante) {
        case kVueRessourceClasses: s.GenreRessource = kRessourceClasses; break;
        case kVueRessourceGroupes: s.GenreRessource = kRessourceGroupes; break;
        case kVueRessourceEleves: s.GenreRessource = kRessourceEleves; break;
        case kVueRessourceMatieres: s.GenreRessource = kRessourceMatieres; break;
        case kVueRessourceProfesseurs: s.GenreRessource = kRessourceProfesseurs; break;
        default: s.GenreRessource = 0; break;
    }
    s.Classes = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    s.Groupes = SelectionRessources[kVueRessourceGroupes].OrdreSelection();
    // A given pupil replaces the view's selection: eleve 12 gives the list {12}, while 0 takes the
    // pupils selected on screen, in selection order.
    s.Eleves = eleve ? std::vector<uint32_t>{eleve} : SelectionRessources[kVueRessourceEleves].OrdreSelection();
    s.EcranBulletinsAppelant = VueRessourceCourante == kVueRessourceEleves || OngletCourant == kOngletBulletins;
}

// Takes the pointer by reference so that the global itself becomes null: a second call then does
// nothing. The window is unregistered before the delete, while its address is still valid.
template <class F> void Liberer(F*& fiche) {
    if (!fiche) return;
    DesinscrireFicheOuverte(fiche);
    delete fiche;
    fiche = nullptr;
}

} // namespace

// The single request shared by the launcher, the dialog and the print counts. It keeps its values
// between launches, so whatever must not carry over has to be reset explicitly.
DemandeImpressionBulletins& DemandeDuLanceurBulletins() {
    static DemandeImpressionBulletins d;
    return d;
}

// Returns true once a preview or a print run has been started, even if the user then cancels the
// dialog that comes back. A launch cancelled from the start returns false.
bool ImprimerBulletins(int32_t Mode, uint8_t SeulementSelection, int32_t copies, uint32_t Eleve) {
    DemandeImpressionBulletins& demande = DemandeDuLanceurBulletins();
    demande.ChoixEleves = 0;
    demande.Eleve = 0;
    demande.PublipostageImprimerTout = PublipostageImprimerTout;
    demande.PublipostageEnvoyerEmails = PublipostageEnvoyerEmails;
    DestinationDessin().SetZoom(90);
    ChoisirMiseEnPage();
    // A prepared run keeps the selection already in the request; reading the view here would
    // overwrite it.
    if (Mode != kModePrepare) LireSelection(demande.Selection, Eleve);
    // With no base open, Services keeps what the previous launch left in it.
    LireOptionsImpressionBulletins(demande.Services);
    NombreCopiesBulletin = copies;
    TVyxPrinter& imprimante = VyxPrinter();
    try {
        // A printer that refuses the number of copies does not stop the launch: the exception ends
        // here and NombreCopiesBulletin still holds the requested count.
        imprimante.SetCopies(int16_t(copies));
    } catch (const EVyxPrinter&) {
    }
    imprimante.Title = "TAVELIN - Bulletin";
    if (Eleve) {
        std::string nom;
        LireNomPrenomEleve(Eleve, nom);
        imprimante.Title += " - " + nom;
    }
    bool resultat = false;
    // One turn per dialog. Only the interactive and prepared modes ask for another turn, and only
    // after a preview; a direct mode, a print run or a cancelled dialog ends the loop.
    for (bool continuer = true; continuer;) {
        continuer = false;
        Liberer(FicheParamImpListeBulletin);
        FicheParamImpListeBulletin = new TFicheParamImpListeBulletin(nullptr, demande, Mode, SeulementSelection, Eleve);
        // The direct modes never show the dialog: they read the result it already holds once
        // constructed.
        const int reponse = Mode == kModeInteractif || Mode == kModePrepare ? FicheParamImpListeBulletin->ShowModal()
                                                                             : FicheParamImpListeBulletin->ModalResult();
        // In direct preview any result other than mrNone leads here, mrOk included; in the other
        // modes mrOk goes to the print branch below.
        if (reponse == mrYes || (Mode == kModeApercuDirect && reponse != mrNone)) {
            Liberer(FichePrevoirPanel);
            FichePrevoirPanel = new TFichePrevoirPanel();
            FichePrevoirPanel->Show();
            resultat = true;
            ApercuBulletins = true;
            ExecuterImpressionBulletins(demande);
            // ImpressionDemandee is read once the preview run has returned. It is cleared in both
            // branches that find it set, so that the request is not served twice.
            if (ImpressionDemandee && !imprimante.ImprimanteDisponible()) {
                // printing from the preview needs a printer: say how to add one, back to the dialog
                ImpressionDemandee = false;
                AnnoncerAucuneImprimante();
                continuer = Mode == kModeInteractif || Mode == kModePrepare;
            } else if (ImpressionDemandee) {
                // printed from the preview: one printed run, then the end
                TVyxCanvasDestination& d = DestinationDessin();
                // The drawing target and the flags are switched from preview to printer before the
                // second run, which draws the same request again.
                d.SetSurImprimante(true);
                d.SetAvecZoom(false);
                ContinuerApercu = true;
                ImpressionDemandee = false;
                ApercuBulletins = false;
                ExecuterImpressionBulletins(demande);
            } else {
                continuer = Mode == kModeInteractif || Mode == kModePrepare;
            }
            ApercuBulletins = false;
            // a class or blank run done (its print from the preview included), the dialog comes back
            // with the pupils' cards
            demande.Classe = demande.Vierge = false;
            FichePrevoirPanel->Close();
            // The closed panel stays allocated and registered; the next preview or
            // FinaliserLanceurBulletins frees it through Liberer.
            InscrireFicheOuverte(FichePrevoirPanel, &FichePrevoirPanel);
        } else if (reponse == mrOk) {
            // a run to a PDF file leaves the printer as it was, whatever ends it
            struct FinPdf {
                // The destructor does the reset, so it also happens when the run leaves by an
                // exception. It does nothing while the printer is still printing.
                TVyxPrinter& p;
                ~FinPdf() {
                    if (!p.Printing()) p.DefinirFichierPdf(std::string());
                }
            } finPdf{imprimante};
            ExecuterImpressionBulletins(demande);
            demande.Classe = demande.Vierge = false;
            resultat = true;
        }
        // Done on every turn, cancelled ones included: the dialog outlives this function, until
        // the next turn, the next launch or the finalisation frees it.
        InscrireFicheOuverte(FicheParamImpListeBulletin, &FicheParamImpListeBulletin);
    }
    return resultat;
}

// With requete true, only tells whether the command is available; with requete false, launches it
// and still returns false. A contexte other than 0 returns at once, with no launch and no refresh.
bool TesterImpressionBulletins(int32_t contexte, bool requete) {
    if (contexte != 0) return false;
    bool resultat = false;
    bool lance = false;
    if (OngletCourant == kOngletBulletins) {
        switch (VueRessourceCourante) {
            case kVueRessourceGroupes:
            case kVueRessourceEleves:
                if (SousEcransBulletins.Verification) break;
                if (requete) resultat = true;
                else lance = true;
                break;
            case kVueRessourceClasses:
                if (SousEcransBulletins.AppreciationsClasse || SousEcransBulletins.Personnalisation) break;
                if (requete) resultat = AdministrationEcrans.AutoriseImpressionBulletin();
                else lance = true;
                break;
            default: break;
        }
    }
    if (lance) ImprimerBulletins(kModeInteractif, 1, 1, 0);
    // The view is refreshed after a command even when nothing was launched, but never for a mere
    // query.
    if (!requete) ActualiserVueCourante(true, 0);
    return resultat;
}

namespace {

// What the launcher took from the view, for the print counts.
EtatImpressionBulletins EtatImpressionCourant() {
    const DemandeImpressionBulletins& d = DemandeDuLanceurBulletins();
    const SelectionBulletinsImpression& s = d.Selection;
    EtatImpressionBulletins e;
    e.GenreRessource = s.GenreRessource;
    // a report-card run produces report cards and nothing else
    e.GenreDocument = s.GenreRessource != 0 ? 1 : 0;
    e.Classes = s.Classes;
    e.Groupes = s.Groupes;
    e.Eleves = s.Eleves;
    e.NombreElevesSelectionnes = uint32_t(s.Eleves.size());
    // pupil by pupil, unless one card per class (general or blank) is asked
    const int32_t mode = d.Classe || d.Vierge ? 0 : 2;
    e.ModeGroupes = e.ModeClasses = mode;
    // No report-card run prints by subject: AvecMatieres and SecondeSelection stay at 0.
    return e;
}

} // namespace

// Puts the shared request back to its defaults, so that nothing from an earlier launch remains,
// then connects the launcher to NotesEcrans.
void InitialiserLanceurBulletins() {
    DemandeDuLanceurBulletins() = {};
    NombreCopiesBulletin = 1;
    ApercuBulletins = false;
    NotesEcrans.EtatImpression = EtatImpressionCourant;
    NotesEcrans.ImprimerBulletins = ImprimerBulletins;
    // the identity lines of a mailed card follow the template of the card being printed
    NotesEcrans.IdentiteBulletin = [] { return IdentiteBulletin(DonneesImpressionBulletins()); };
}

// Can be called when no dialog or preview was ever opened, since Liberer ignores a null pointer.
void FinaliserLanceurBulletins() {
    Liberer(FicheParamImpListeBulletin);
    Liberer(FichePrevoirPanel);
    SousEcransBulletins = {};
}

} // namespace tvl
