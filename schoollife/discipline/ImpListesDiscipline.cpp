/*
 * Prints one of three discipline lists, punishments, programmed punishments or sanctions, as a
 * table with two title rows and the columns chosen in the panel. The print command takes the
 * request of the first view that answers and opens the form with it; the form then turns the
 * chosen records into flat text rows, copies them into the row table, and the report reads that
 * table row by row while it draws the cells. The column name is the key shared by the availability
 * test, the group titles, the cell texts and the drawing, so a name must match in the tables and
 * in the tests below. Showing the form must come before printing, since it loads the panel's
 * settings and the columns. The black and white choice is read once at the start of a print and
 * then steers the drawing of pictures.
 */
#include "schoollife/discipline/ImpListesDiscipline.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "controls/RegistreCoquille.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/engine/VclQrListeParametrable.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/discipline/ListesDiscipline.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/viescolaire/TextesPunitions.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr uint8_t kQuatreBordsListes = bcGauche | bcDroite | bcHaut | bcBas;
// Kinds of punishment with their own rules in LigneImpDePunition: 0 has an hour and a length but
// no programmed date or state, 3 prints no duration, 4 prints its own nature text.
constexpr uint8_t kExclusionListes = 0, kDevoirListes = 3, kAutreListes = 4;

// Indexed by the list number in ListeImpressionDiscipline, so the order of the rows matters. The
// number in each row is the one the panel's settings are loaded and saved under.
constexpr ListeImpDiscipline kListesImpDiscipline[] = {
    {"impSanctionsPunitionsListe", 24, "EcnImpSanctionsPunitionsListeTitrePage", "EcnImpSanctionsPunitionsListeTitreFenetre"},
    {"impSanctionsPunitionsListeProgramme", 26, "EcnImpSanctionsPunitionsProgTitreFenetre", "EcnImpSanctionsPunitionsProgTitrePage"},
    {"impSanctionsSanctionsListe", 25, "EcnImpSanctionsSanctionsListeTitreFenetre", "EcnImpSanctionsSanctionsListeTitrePage"},
};

// A column: its group, what it prints, the block it needs (-1 none), and whether a connected
// teacher is refused it.
struct ColonneImpListes {
    const char* Nom;
    // Index in kTitresGroupesImpListes. 0 means no group, and the column's title then covers both
    // title rows.
    int Groupe;
    // Bit position in the request's Blocs: with Blocs at 5, the columns of blocks 0 and 2 are
    // offered and those of block 1 are not. The numbers belong to each list: block 1 holds the
    // supervisor and place for punishments, but the letter and SMS texts for sanctions.
    int Bloc;
    bool HorsEnseignant;
};
// The two Ico columns need no block, so the sent marks stay available when block 2, with the
// letter and SMS names, is off. This is the one table where columns are refused to a teacher.
constexpr ColonneImpListes kColonnesPunitionsImpListes[] = {
    {"ColPunEleveClasse", 1, -1, false},  {"ColPunEleveNom", 1, -1, false},    {"ColPunEtat", 0, -1, false},
    {"ColPunNotifDate", 2, 0, false},     {"ColPunNotifPunition", 2, -1, false}, {"ColPunNotifMotif", 2, -1, false},
    {"ColPunNotifDdeur", 2, 0, false},    {"ColPunNotifDuree", 2, 0, false},   {"ColPunProgDate", 3, -1, false},
    {"ColPunProgHeure", 3, -1, false},    {"ColPunProgSurveil", 3, 1, false},  {"ColPunProgLieu", 3, 1, false},
    {"ColPunPubliCourr", 4, 2, true},     {"ColPunPubliCourrIco", 4, -1, true}, {"ColPunPubliSms", 4, 2, true},
    {"ColPunPubliSmsIco", 4, -1, true},   {"ColPunRealisee", 0, -1, false},
};
constexpr ColonneImpListes kColonnesPunitionsProgImpListes[] = {
    {"ColPunProgEleveClasse", 1, -1, false},   {"ColPunProgEleveNom", 1, -1, false},   {"ColPunProgProgDate", 3, -1, false},
    {"ColPunProgProgHeure", 3, -1, false},     {"ColPunProgProgSurveil", 3, 1, false}, {"ColPunProgProgLieu", 3, 1, false},
    {"ColPunProgTAF", 0, -1, false},           {"ColPunProgNotifPunition", 2, -1, false}, {"ColPunProgNotifMotif", 2, -1, false},
    {"ColPunProgNotifDdeur", 2, 0, false},     {"ColPunProgNotifDuree", 2, 0, false},  {"ColPunProgEtat", 0, -1, false},
    {"ColPunProgRealisee", 0, 2, false},
};
constexpr ColonneImpListes kColonnesSanctionsImpListes[] = {
    {"ColSanEleveClasse", 1, -1, false}, {"ColSanEleveNom", 1, -1, false},     {"ColSanNotifDate", 2, 0, false},
    {"ColSanNotifSanction", 2, -1, false}, {"ColSanNotifMotif", 2, -1, false}, {"ColSanNotifPeriode", 2, 0, false},
    {"ColSanNotifDuree", 2, 0, false},   {"ColSanNotifDecideur", 2, 0, false}, {"ColSanNotifComment", 2, 0, false},
    {"ColSanPubliCourr", 4, 1, false},   {"ColSanPubliCourrIco", 4, -1, false}, {"ColSanPubliSms", 4, 1, false},
    {"ColSanPubliSmsIco", 4, -1, false},
};

// Any number other than the two punishment lists gives the sanction columns. The spans point at
// static tables, so they stay valid after the call.
std::span<const ColonneImpListes> ColonnesImpListes(uint8_t liste) {
    switch (liste) {
    case kListeImpPunitions: return kColonnesPunitionsImpListes;
    case kListeImpPunitionsProg: return kColonnesPunitionsProgImpListes;
    default: return kColonnesSanctionsImpListes;
    }
}

// Looks through the three tables, which works without a list number because no name appears in two
// of them. Returns null for an unknown name, which the caller must test.
const ColonneImpListes* ColonneImpListesNommee(const std::string& nom) {
    for (uint8_t liste = 0; liste < 3; ++liste)
        for (const ColonneImpListes& c : ColonnesImpListes(liste))
            if (nom == c.Nom) return &c;
    return nullptr;
}

// Translation keys by group number. Entry 0 is null, so a group must be tested for zero before its
// title is translated.
constexpr const char* kTitresGroupesImpListes[] = {nullptr, "TvlImpListeSanctionsTitreEleve", "EcnAffListeSanctionTitreNotification",
                                          "EcnSaisiePunitionTitreRealisation", "EcnAffListeSanctionTitrePublipostage"};

bool EstCourrierImpListes(const std::string& nom) { return nom == "ColPunPubliCourrIco" || nom == "ColSanPubliCourrIco"; }
bool EstSmsImpListes(const std::string& nom) { return nom == "ColPunPubliSmsIco" || nom == "ColSanPubliSmsIco"; }
bool EstEtatImpListes(const std::string& nom) { return nom == "ColPunEtat" || nom == "ColPunProgEtat"; }
bool EstDateProgrammeeImpListes(const std::string& nom) { return nom == "ColPunProgDate" || nom == "ColPunProgProgDate"; }

// A date of zero or less means none and prints as an empty cell.
std::string JourImpListes(double d) { return d > 0 ? DateEnTexteCourt(d) : std::string(); }

// Each break character becomes one space, so the text keeps its length and a "\r\n" pair leaves
// two spaces.
std::string SurUneLigneImpListes(std::string s) {
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

// The form last created, not owned here: the constructor sets it, the destructor clears it and
// FinaliserImpListesDiscipline closes the form through it.
TFicheImpSanctionsPunitionsListe* OuverteImpListes = nullptr;

} // namespace

// Numbers above 2 are brought back to 2, the sanctions, which agrees with the default case of
// ColonnesImpListes.
const ListeImpDiscipline& ListeImpressionDiscipline(uint8_t liste) { return kListesImpDiscipline[std::min<uint8_t>(liste, 2)]; }

// Makes a punishment's printed row. What does not apply to the kind or the list stays empty from
// the zeroed row, so the columns need no test of the kind later. Numero stays 0 here and is given
// by LignesAImprimer.
LigneImpListeDiscipline LigneImpDePunition(const LignePunition& l, uint8_t liste, double aujourdhui) {
    LigneImpListeDiscipline r{};
    r.Genre = 0;
    const uint32_t g = l.Genre;
    r.Classe.Affecter(l.NomClasse.Texte());
    r.Eleve.Affecter(l.NomEleve.Texte());
    r.Date.Affecter(JourImpListes(l.DateDemande));
    std::string texte;
    // Kind 4 takes the label held by the record's nature; the other kinds take the standard label
    // of their kind.
    if (g == kAutreListes) {
        texte = l.LibelleNature.Texte();
    } else {
        PunitionDonnerLibelleGenre(uint8_t(g), true, texte);
    }
    r.Nature.Affecter(texte);
    r.Motif.Affecter(l.LibelleMotif.Texte());
    r.Demandeur.Affecter(l.NomDemandeur.Texte());
    texte.clear();
    // An exclusion stores its length in places of the timetable, hence the conversion to minutes;
    // the other kinds already hold minutes. The text is the start hour, a dash, then the length,
    // not an end hour.
    if (g == kExclusionListes) {
        std::string heure, duree;
        RecupererLibelleHeureDebut(int32_t(l.PlaceJourExclusion), heure);
        FormaterDureeDeMinutes(ConvertirPlacesEnMinutes(int32_t(l.Duree)), duree);
        texte = heure + "-" + duree;
    } else if (g != kDevoirListes && l.Duree != 0) {
        FormaterDureeDeMinutes(int32_t(l.Duree), texte);
    }
    r.Duree.Affecter(texte);
    if (g != kExclusionListes && l.DateExecution > 0) r.DateProgrammee.Affecter(JourImpListes(l.DateExecution));
    // Heure counts from 1 and 0 means no hour, while the label function is given a place from 0:
    // an Heure of 9 asks for the label of place 8. Without the test for zero, place -1 would be
    // asked for.
    if ((g == 1 || g == 2 || g == kAutreListes) && l.Heure > 0) {
        std::string heure;
        RecupererLibelleHeureDebut(int32_t(l.Heure) - 1, heure);
        r.HeureProgrammee.Affecter(heure);
    }
    r.Surveillant.Affecter(l.NomSurveillant.Texte());
    r.Lieu.Affecter(l.LibelleLieu.Texte());
    // The list of programmed punishments has no letter or SMS column, so these fields are filled
    // for the plain list only.
    if (liste == kListeImpPunitions) {
        r.Courrier.Affecter(l.LibelleLettreType.Texte());
        r.Sms.Affecter(l.LibelleSMSType.Texte());
        r.CourrierEnvoye = l.CourrierEnvoye ? 1 : 0;
        r.SmsEnvoye = l.SMSEnvoye ? 1 : 0;
        // The X is what the cell shows in black and white, where the picture is not drawn.
        if (r.CourrierEnvoye) r.MarqueCourrier.Affecter("X");
        if (r.SmsEnvoye) r.MarqueSms.Affecter("X");
    }
    if (g != kExclusionListes) {
        // A settled state, 1 or 2, wins over the programmed date. Its text must not be empty,
        // because Dessiner shows the picture only when there is a text.
        if (l.Etat == 1 || l.Etat == 2) {
            r.TexteEtat.Affecter(TraduireCle("EcnImpSanctionsPunitionsListePuniReal"));
            r.IconeEtat = l.Etat == 1 ? kEtatImpRealisee : kEtatImpNonRealisee;
        } else if (l.DateExecution > 0) {
            // Whole days are compared, so the hour plays no part: with today at 45000.9, an
            // execution at 45000.3 is still programmed and shows P, while one at 44999.9 is past
            // and shows a question mark.
            const bool passee = std::trunc(l.DateExecution) < std::trunc(aujourdhui);
            r.TexteEtat.Affecter(passee ? "?" : "P");
            r.IconeEtat = passee ? kEtatImpDepassee : kEtatImpProgrammee;
        }
        if (l.DateRealisation > 0) r.DateRealisee.Affecter(JourImpListes(l.DateRealisation));
    }
    // Makes the programmed date print in red when the punishment was carried out on another day.
    // Both dates must exist, and their hours are dropped. An exclusion can get the flag too, but
    // its programmed date is empty, so nothing shows.
    r.RealiseeAutreJour = l.DateRealisation > 0 && l.DateExecution > 0 && std::trunc(l.DateRealisation) != std::trunc(l.DateExecution);
    if (liste == kListeImpPunitionsProg) r.Travail.Affecter(l.Tache.Texte());
    return r;
}

// The sanction's counterpart of LigneImpDePunition. It shares the same row type: the decider goes
// into Demandeur, and the programmed and state fields stay empty.
LigneImpListeDiscipline LigneImpDeSanction(const LigneSanction& l) {
    LigneImpListeDiscipline r{};
    r.Genre = 0;
    r.Classe.Affecter(l.NomClasse.Texte());
    r.Eleve.Affecter(l.NomEleve.Texte());
    r.Date.Affecter(JourImpListes(l.DateDecision));
    r.Nature.Affecter(l.LibelleNature.Texte());
    r.Motif.Affecter(l.LibelleMotif.Texte());
    r.Demandeur.Affecter(l.NomDecideur.Texte());
    // The period and duration are printed for nature kinds 2 and 4; the other kinds leave both
    // cells blank even if the record holds texts.
    if (l.GenreNature == 2 || l.GenreNature == 4) {
        r.Periode.Affecter(l.LibellePeriode.Texte());
        r.Duree.Affecter(l.LibelleDuree.Texte());
    }
    r.Commentaire.Affecter(SurUneLigneImpListes(l.Commentaire.Texte()));
    r.Courrier.Affecter(l.LibelleLettreType.Texte());
    r.Sms.Affecter(l.LibelleSMSType.Texte());
    r.CourrierEnvoye = l.CourrierEnvoye ? 1 : 0;
    r.SmsEnvoye = l.SMSEnvoye ? 1 : 0;
    if (r.CourrierEnvoye) r.MarqueCourrier.Affecter("X");
    if (r.SmsEnvoye) r.MarqueSms.Affecter("X");
    return r;
}

// One function serves the three lists. Suffixes catch the columns they share: "NotifMotif" matches
// ColPunNotifMotif, ColPunProgNotifMotif and ColSanNotifMotif. A new column needs a test here,
// since an unmatched name gives an empty text and no error.
std::string TexteColonneListeDiscipline(const LigneImpListeDiscipline& l, const std::string& nom) {
    const auto fin = [&nom](const char* suffixe) {
        const std::string s = suffixe;
        // The length is tested first, because for a name shorter than the suffix the unsigned
        // subtraction would wrap and compare would throw.
        return nom.size() >= s.size() && nom.compare(nom.size() - s.size(), s.size(), s) == 0;
    };
    if (EstCourrierImpListes(nom)) return l.MarqueCourrier.Texte();
    if (EstSmsImpListes(nom)) return l.MarqueSms.Texte();
    if (EstEtatImpListes(nom)) return l.TexteEtat.Texte();
    if (fin("EleveClasse")) return l.Classe.Texte();
    if (fin("EleveNom")) return l.Eleve.Texte();
    if (nom == "ColPunNotifDate" || nom == "ColSanNotifDate") return l.Date.Texte();
    if (fin("NotifPunition") || nom == "ColSanNotifSanction") return l.Nature.Texte();
    if (fin("NotifMotif")) return l.Motif.Texte();
    if (fin("NotifDdeur") || nom == "ColSanNotifDecideur") return l.Demandeur.Texte();
    if (fin("NotifDuree")) return l.Duree.Texte();
    if (nom == "ColSanNotifPeriode") return l.Periode.Texte();
    if (nom == "ColSanNotifComment") return l.Commentaire.Texte();
    if (EstDateProgrammeeImpListes(nom)) return l.DateProgrammee.Texte();
    if (nom == "ColPunProgHeure" || nom == "ColPunProgProgHeure") return l.HeureProgrammee.Texte();
    if (nom == "ColPunProgSurveil" || nom == "ColPunProgProgSurveil") return l.Surveillant.Texte();
    if (nom == "ColPunProgLieu" || nom == "ColPunProgProgLieu") return l.Lieu.Texte();
    if (nom == "ColPunPubliCourr" || nom == "ColSanPubliCourr") return l.Courrier.Texte();
    if (nom == "ColPunPubliSms" || nom == "ColSanPubliSms") return l.Sms.Texte();
    if (nom == "ColPunRealisee" || nom == "ColPunProgRealisee") return l.DateRealisee.Texte();
    if (nom == "ColPunProgTAF") return l.Travail.Texte();
    return {};
}

// An unknown name counts as ungrouped, like group 0.
int GroupeColonneListeDiscipline(const std::string& nom) {
    const ColonneImpListes* c = ColonneImpListesNommee(nom);
    return c ? c->Groupe : 0;
}

// Used both to set the catalogue's flags and to filter columns at print time, so the two agree. A
// name that is not in this list is refused, even if another list has it.
bool ColonneListeDisciplineDisponible(uint8_t liste, const std::string& nom, uint8_t blocs, bool enseignant) {
    for (const ColonneImpListes& c : ColonnesImpListes(liste)) {
        if (nom != c.Nom) continue;
        if (c.HorsEnseignant && enseignant) return false;
        // A negative block is settled before the shift, which would be undefined by -1. With blocs
        // at 1, ColPunNotifDate (block 0) is available and ColPunProgSurveil (block 1) is not.
        return c.Bloc < 0 || (blocs >> c.Bloc) & 1;
    }
    return false;
}

// ---- form ------------------------------------------------------------------------------------------

TFicheImpSanctionsPunitionsListe::TFicheImpSanctionsPunitionsListe(DemandeImpListesDiscipline demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)), ListeImpSanctions(std::min<uint8_t>(Demande.Liste, 2)) {
    setObjectName("FicheImpSanctionsPunitionsListe");
    // One title row for the groups and one for the column titles; DessinerTitre relies on rows 0
    // and 1.
    QRVCLReport1.LignesFixes = 2;
    QRVCLReport1.CoeffHauteurLigne = 1.2;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    // Takes the panel by reference, so the panel has to be created on the line before.
    Colonnes = std::make_unique<TColonnesImpressionListe>(this, *QRVCLImprimante1, ListeImpressionDiscipline(ListeImpSanctions).Genre);
    RelierFicheImpression(this);
    // FormCreate
    if (Demande.Nombre() == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpListes = this;
}

TFicheImpSanctionsPunitionsListe::~TFicheImpSanctionsPunitionsListe() {
    // Cleared only if it still points here, so that destroying an older form does not lose track
    // of a newer one.
    if (OuverteImpListes == this) OuverteImpListes = nullptr;
}

// Writes the availability of each column of this list into the shared column catalogue, and does
// nothing without one. The catalogue's current position is saved and put back around the changes,
// so a caller that is walking it keeps its place.
void TFicheImpSanctionsPunitionsListe::DefinirDisponibiliteColonnes() {
    if (!CatalogueColonnesListes) return;
    const uint8_t genre = ListeImpressionDiscipline(ListeImpSanctions).Genre;
    ColonnesListesSauverPosition();
    for (const ColonneImpListes& c : ColonnesImpListes(ListeImpSanctions))
        ModifierDrapeauxColonneListe(genre, c.Nom, ColonneListeDisciplineDisponible(ListeImpSanctions, c.Nom, Demande.Blocs, Demande.Enseignant),
                                     kColonneDisponible);
    ColonnesListesRestaurerPosition();
}

void TFicheImpSanctionsPunitionsListe::FormShow() {
    constexpr int kHauteurListe = 96;
    const ListeImpDiscipline& d = ListeImpressionDiscipline(ListeImpSanctions);
    TQRVCLImprimante& p = *QRVCLImprimante1;
    const int largeur = 628, hauteur = 567;
    OuvrirPanneauImpression(*this, p, largeur, hauteur, TraduireCle(d.CleTitreFenetre));
    // The panel and the column list share the height: 567 - 96 leaves 471 for the panel, and the
    // list starts at 471 with a height of 92, which leaves 4 pixels below it.
    p.setGeometry(0, 0, largeur, hauteur - kHauteurListe);
    Colonnes->Liste->SetBounds(4, hauteur - kHauteurListe, largeur - 8, kHauteurListe - 4);
    ChargerPanneauImpression(p, d.Options);
    // Read after the settings are loaded and before the extraction choice is unchecked below, or a
    // saved extraction choice would be missed.
    const bool extraction = p.RessourceExtraction();
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.DefinirNombreTout(int32_t(Demande.Nombre()), true);
    // This list offers no extraction, so a saved extraction choice falls back to all rows. So does
    // an empty selection, which would otherwise print nothing.
    if (extraction || Demande.Selection.empty()) p.CocherRessourceTout(true);
    p.CocherRessourceExtraction(false);
    p.AfficherRessourceExtraction(false);
    if (p.RadioTout) p.RadioTout->move(270, p.RadioTout->y());
    // Set before the columns are loaded at the end of this method, so that loading sees the right
    // availability.
    DefinirDisponibiliteColonnes();
    Colonnes->Liste->SetNombreLignesTitre(2);
    // every column chosen goes to the page, each made to its texts
    Colonnes->ColonnesAuxTextes = true;
    // Ungrouped columns are left out; DessinerTitre gives them a single cell over both title rows.
    for (const ColonneImpListes& c : ColonnesImpListes(ListeImpSanctions))
        if (c.Groupe) Colonnes->Liste->DefinirGroupeTitre(c.Nom, c.Groupe, 0);
    Colonnes->Charger();
}

void TFicheImpSanctionsPunitionsListe::FormClose() {
    // Saved under the same number FormShow loads from, so each list keeps its own settings.
    SauverPanneauImpression(*QRVCLImprimante1, ListeImpressionDiscipline(ListeImpSanctions).Options);
    Colonnes->Liberer();
}

void TFicheImpSanctionsPunitionsListe::QRVCLImprimante1InitialiserLesParametres() {
    // The list is wide, so the page is set to landscape.
    QRVCLImprimante1->SetSelectionPortrait(false);
    EnteteSansPiedImpression(*QRVCLImprimante1, true, TraduireCle(ListeImpressionDiscipline(ListeImpSanctions).CleTitrePage));
    // Done again here so that the flags match this request when the parameters are set, whatever
    // changed them since the form was shown.
    DefinirDisponibiliteColonnes();
}

void TFicheImpSanctionsPunitionsListe::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

// A missing bound leaves a gap after its word, since JourImpListes gives an empty text for it.
std::string TFicheImpSanctionsPunitionsListe::TextePeriode() const {
    return TraduireCle("EcnAbsenceEleveDu") + " " + JourImpListes(Demande.Debut) + " " + TraduireCle("EcnAbsenceEleveAu") + " " + JourImpListes(Demande.Fin);
}

// Rebuilds the rows from the request at each print, following the panel's choice between the
// selection and the whole list. Positions count from 1.
std::vector<LigneImpListeDiscipline> TFicheImpSanctionsPunitionsListe::LignesAImprimer() const {
    std::vector<uint32_t> positions;
    if (RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection) {
        positions = Demande.Selection;
    } else {
        for (uint32_t i = 1; i <= Demande.Nombre(); ++i) positions.push_back(i);
    }
    std::vector<LigneImpListeDiscipline> v;
    for (const uint32_t p : positions) {
        // Positions outside the list are skipped and the numbers stay continuous: with 6 records,
        // a selection of 2, 9 and 5 gives two rows, records 2 and 5, numbered 1 and 2.
        if (p < 1 || p > Demande.Nombre()) continue;
        v.push_back(ListeImpSanctions == kListeImpSanctions ? LigneImpDeSanction(Demande.Sanctions[p - 1])
                                                            : LigneImpDePunition(Demande.Punitions[p - 1], ListeImpSanctions, Demande.Aujourdhui));
        v.back().Numero = uint32_t(v.size());
    }
    return v;
}

bool TFicheImpSanctionsPunitionsListe::Imprimer(bool apercu) {
    // Read before the pass starts, because Dessiner uses it for each picture cell.
    noirEtBlanc_ = QRVCLImprimante1->ImprimerNoirEtBlanc();
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle(ListeImpressionDiscipline(ListeImpSanctions).CleTitrePage);
    p.LignesFixes = 2;
    // a page must hold more than three rows
    p.LignesParPageMin = 4;
    // The lists' period over the table: the header's subtitle line, which the page keeps free
    // between the title and the first title row (drawn in the body, three rows above the titles,
    // it would cover the page title).
    QRVCLReport1.SousTitre = TextePeriode();
    // The rows per page are ignored: the table simply runs on from page to page. The rows are kept
    // in construites_ as well as copied to the table the report reads.
    p.Remplir = [this](uint32_t) {
        construites_ = LignesAImprimer();
        for (const LigneImpListeDiscipline& l : construites_) {
            LigneImpListeDiscipline& n = lignes_.Nouvelle();
            // The table numbers its new row itself. Copying the whole row would overwrite that
            // number, so it is set aside and put back before the row is added.
            const uint32_t numero = n.Numero;
            n = l;
            n.Numero = numero;
            lignes_.Ajouter();
        }
    };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    return DernierPassage.Imprime;
}

void TFicheImpSanctionsPunitionsListe::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    // The columns are built afresh at each call, so the old ones are released first, or they would
    // pile up.
    bande->LibererColonnes();
    if (QRVCLReport1.PageEnCours == 0) return;
    // Counts the columns really added, while i counts those of the list. If the second is refused,
    // the third gets rank 2, its true place in the band.
    int rang = 0;
    for (int32_t i = 1; i <= Colonnes->Liste->NombreColonnesImprimees(); ++i) {
        std::string nom;
        Colonnes->Liste->DonnerCodeColonne(i, nom);
        // a column the list's blocks or the user's mode refuse is never printed
        if (!ColonneListeDisciplineDisponible(ListeImpSanctions, nom, Demande.Blocs, Demande.Enseignant)) continue;
        const int r = ++rang;
        // The name and rank are captured by value: the drawing runs later, when these locals are
        // gone.
        bande->AjouterColonneMethode(0, 255, Colonnes->Liste->DonnerLargeurColonne(i),
                                     [this, nom, r](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& c, TRect& rect) {
                                         Dessiner(nom, r, b, ligne, etat, c, rect);
                                     });
    }
}

bool TFicheImpSanctionsPunitionsListe::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Through the report, which greys a picture in black and white.
void TFicheImpSanctionsPunitionsListe::DessinerImageImpListes(TCanvas& c, const TRect& r, const QImage& img, TColor fond) const {
    TPngImage png;
    png.SetImage(img);
    QRVCLReport1.DessinerImage(c, r, &png, fond);
}

// A grouped column has its group's title in row 0 and its own in row 1. An ungrouped one is drawn
// once, from row 0, over both rows.
void TFicheImpSanctionsPunitionsListe::DessinerTitre(const std::string& nom, int rang, TQRVCLBande& b, int32_t ligne, TCanvas& c, TRect& rect) {
    const int groupe = GroupeColonneListeDiscipline(nom);
    TRect r = rect;
    if (groupe && ligne == 0) {
        TEtendueGroupe e;
        Colonnes->Liste->DonnerEtendueGroupe(nom, 0, e);
        // The bounds are forced into order, with a first column of at least 1. For a group over
        // columns 3 to 5, rank 3 draws the whole title and ranks 4 and 5 return, or they would
        // paint over it.
        const int premiere = std::max(1, int(e.PremiereColonne)), derniere = std::max(premiere, int(e.DerniereColonne));
        // the group's title from its first printed column
        if (rang != premiere) return;
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.DessinerCellule(c, r, TraduireCle(kTitresGroupesImpListes[groupe]), DT_CENTER | DT_VCENTER, kQuatreBordsListes, clSilver, fsBold, clBlack, true);
        return;
    }
    if (!groupe) {
        // Row 1 is already covered by the cell drawn from row 0.
        if (ligne != 0) return;
        b.CalculerPositionLignes(r, 0, 1);
    }
    if (EstCourrierImpListes(nom) || EstSmsImpListes(nom)) {
        b.RemplirFondCellule(c, r, clSilver, true);
        const QImage& img = ImageListesDiscipline(EstCourrierImpListes(nom) ? PictogrammeDiscipline::Lettre : PictogrammeDiscipline::SMS);
        TRect carre = r;
        // The picture's pixels are taken at 96 per inch and scaled to the canvas: 16 pixels at 600
        // per inch become 100. Multiplying first avoids losing the fraction of 600 / 96. The size
        // is capped by the cell, width and height separately.
        const int w = std::min(img.width() * c.Font.PixelsPerInch() / 96, r.Width()), h = std::min(img.height() * c.Font.PixelsPerInch() / 96, r.Height());
        carre.Left = r.Left + (r.Width() - w) / 2;
        carre.Top = r.Top + (r.Height() - h) / 2;
        carre.Right = carre.Left + w;
        carre.Bottom = carre.Top + h;
        DessinerImageImpListes(c, carre, img, clSilver);
        // The borders come last, so that neither the background nor the picture covers them.
        TQRVCLBande::TracerBordsCellule(c, r, kQuatreBordsListes, clBlack);
        return;
    }
    Colonnes->DessinerTitre(b, c, r, nom);
}

void TFicheImpSanctionsPunitionsListe::Dessiner(const std::string& nom, int rang, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat,
                                                TCanvas& c, TRect& rect) {
    if (etat.LigneTitre) return DessinerTitre(nom, rang, b, ligne, c, rect);
    // Nothing is drawn, not even borders, when no row was read or the table has no current one;
    // Courante must not be reached in that case.
    if (!etat.LigneLue || !lignes_.Existe()) return;
    const LigneImpListeDiscipline& l = lignes_.Courante();
    if (l.Genre != 0) return;
    const auto image = [&](const QImage& img) {
        b.RemplirFondCellule(c, rect, clWhite, true);
        TRect carre = rect;
        TQRVCLReport::ReduireRectCarreCentre(carre, 0.875);
        DessinerImageImpListes(c, carre, img, clWhite);
        TQRVCLBande::TracerBordsCellule(c, rect, kQuatreBordsListes, clBlack);
    };
    const auto texteCentre = [&](const std::string& t) {
        b.DessinerCellule(c, rect, t, DT_CENTER | DT_VCENTER, kQuatreBordsListes, clWhite, 0, clBlack, true);
    };
    if (EstCourrierImpListes(nom) || EstSmsImpListes(nom)) {
        const bool envoye = EstCourrierImpListes(nom) ? l.CourrierEnvoye : l.SmsEnvoye;
        // A letter or SMS not sent has an empty mark, so this draws an empty bordered cell; in
        // black and white a sent one shows its X.
        if (noirEtBlanc_ || !envoye) return texteCentre(TexteColonneListeDiscipline(l, nom));
        return image(ImageListesDiscipline(EstCourrierImpListes(nom) ? PictogrammeDiscipline::Lettre : PictogrammeDiscipline::SMS));
    }
    if (EstEtatImpListes(nom)) {
        // Falls back to the text when the request has no usable picture for this state. The index
        // is tested against the size before the picture is read, so the order of these conditions
        // matters.
        if (noirEtBlanc_ || l.TexteEtat.Texte().empty() || l.IconeEtat >= Demande.ImagesEtat.size() || Demande.ImagesEtat[l.IconeEtat].isNull())
            return texteCentre(l.TexteEtat.Texte());
        return image(Demande.ImagesEtat[l.IconeEtat]);
    }
    // A TColor holds blue, green, red from the high byte down, so 0x0000FF is red.
    const TColor encre = EstDateProgrammeeImpListes(nom) && l.RealiseeAutreJour ? TColor(0x0000FF) : clBlack;
    b.DessinerCellule(c, rect, TexteColonneListeDiscipline(l, nom), DT_LEFT | DT_VCENTER, kQuatreBordsListes, clWhite, 0, encre, true);
}

// ---- entry points ----------------------------------------------------------------------------------

bool LancerImpressionListesDiscipline(bool requeteSeule) {
    // The views are asked in turn and the first that answers is taken; the later ones are then not
    // asked.
    std::optional<DemandeImpListesDiscipline> d = DemandeImpListePunitionsEcran(!requeteSeule);
    if (!d) d = DemandeImpListePunitionsProgEcran(!requeteSeule);
    if (!d) d = DemandeImpListeSanctionsEcran(!requeteSeule);
    if (!d) return false;
    // A bare query stops here, before any form is opened.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpSanctionsPunitionsListe>(std::move(*d));
}

void InitialiserImpListesDiscipline() {
    RegistreCoquille().AjouterRepondeurImpression("ImpSanctionsPunitionsListe", LancerImpressionListesDiscipline);
}

void FinaliserImpListesDiscipline() {
    // The pointer is not reset here; the form's destructor does it.
    if (OuverteImpListes) OuverteImpListes->Close();
}

} // namespace tvl
