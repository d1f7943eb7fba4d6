/*
 * Shows the mail-merge rows, one per absence, late arrival or missed meal, in a sortable grid and
 * carries out the user's commands on them. The rows sit in a shared table that has one current
 * row: code moves to a position counted from 1, then reads or writes through
 * LignePublipostageCourante. Commands gather event numbers into one set per kind, pass them to the
 * routines of the event tables and, for most changes, also update the row so that a repaint is
 * enough. DeclarerColonnesPublipostage builds the columns for the current mode, and Reconstruire
 * refills, sorts and reselects. InitialiserListePublipostage has to run before a selection is
 * recorded.
 */
#include "communication/mailmerge/ListePublipostage.h"

#include <QAction>
#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "communication/mailmerge/RemplissagePublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "dialogs/ElementsDialogue.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/NumerosTables.h"
#include "tables/communication/LignesPublipostage.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

using namespace vcl;

// Primary and secondary sort columns, one pair per group of modes. These are starting values:
// ListePublipostageSurTrierColonnes overwrites the pair in use with the user's choice, which the
// next rebuild then applies.
std::array<PaireTriPublipostage, 3> TriPublipostage = {{{"ColNomPublipostage", "ColNomPublipostage"},
                                                         {"ColClassePublipostage", "ColDateDebutAbsence"},
                                                         {"ColDateDebutAbsence", "ColMotifAbsence"}}};
// Events behind the selected rows, one set per kind and indexed by it. Positions change with each
// sort or refill, so the selection is remembered by event and turned back into positions by
// ReselectionnerLignesPublipostage.
std::array<LongSet, 3> EvenementsSelectionnes{};

// Returns a reference into the array, so writing through it changes the stored sort. Mode 1 has
// entry 1, mode 4 has entry 2, and the other modes, 2 and 3 among them, share entry 0.
PaireTriPublipostage& TriDuModePublipostage(uint8_t mode) {
    return TriPublipostage[mode == 1 ? 1 : mode == 4 ? 2 : 0];
}

// Builds a mask with one bit per letter category allowed for a mode and an event kind. Categories
// {14, 15} give 16384 + 32768 = 49152. A kind outside the three known ones takes the default
// branch, which joins the categories of the three kinds.
uint32_t CategoriesLettresPublipostage(uint8_t mode, uint8_t genre) {
    const auto bits = [](std::initializer_list<int> c) {
        uint32_t b = 0;
        for (int n : c) b |= 1u << n;
        return b;
    };
    // Mode 3 uses its own categories, 14 to 16, and none for meals: the mask is then 0.
    if (mode == 3) {
        switch (genre) {
        case kGenrePublipostageAbsence: return bits({14, 15});
        case kGenrePublipostageRetard: return bits({14, 16});
        case kGenrePublipostageRepas: return 0;
        default: return bits({14, 15, 16});
        }
    }
    switch (genre) {
    case kGenrePublipostageAbsence: return bits({0, 1});
    case kGenrePublipostageRetard: return bits({0, 2});
    case kGenrePublipostageRepas: return bits({0, 19});
    default: return bits({0, 1, 2, 19});
    }
}

namespace {
namespace listepublipostage {

// Drops the time of day so that due dates compare by whole days: 45000.75 becomes 45000. The clock
// hook, when one is set, takes the place of the real time.
double Aujourdhui() {
    return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
}

// The three sets a command gathers, freed when it goes.
struct EnsemblesGenres {
    // Indexed by event kind, so the kind constants must stay within 0 to 2.
    std::array<LongSet, 3> E;
    EnsemblesGenres() {
        for (LongSet& s : E) LongSetInitialiser(s);
    }
    ~EnsemblesGenres() {
        for (LongSet& s : E) LongSetLiberer(s);
    }
    // The destructor frees the sets, so copying is forbidden: two holders would each run that
    // release.
    EnsemblesGenres(const EnsemblesGenres&) = delete;
    EnsemblesGenres& operator=(const EnsemblesGenres&) = delete;
    // A row whose kind lies beyond the last known one is dropped, which keeps the index inside the
    // array.
    void Ajouter(const TLignePublipostage& l) {
        if (l.Genre <= kGenrePublipostageRepas) LongSetAjouter(l.Evenement, E[l.Genre]);
    }
    bool Vides() const { return E[0].Nombre == 0 && E[1].Nombre == 0 && E[2].Nombre == 0; }
    LongSet& Absences() { return E[kGenrePublipostageAbsence]; }
    LongSet& Retards() { return E[kGenrePublipostageRetard]; }
    LongSet& Repas() { return E[kGenrePublipostageRepas]; }
};

// The rows table's cursor, put back when it goes.
struct GardeLignes {
    // Create one in the scope that moves the current row. The position comes back on each way out
    // of that scope, early returns included.
    GardeLignes() { PublipostageSauverPosition(); }
    ~GardeLignes() { PublipostageRestaurerPosition(); }
};

// The letter tick and the SMS tick are separate fields of an event, hence two families of
// routines. The three kinds are called each time, with an empty set where nothing was gathered.
void ChangerCoches(EnsemblesGenres& e, bool valeur, bool sms) {
    if (sms) {
        AbsencesModifierSelectionSMSDuTableau(e.Absences(), valeur);
        RetardsModifierSelectionSMSDuTableau(e.Retards(), valeur);
        ModifierSelectionSMSAbsencesRepasDuTableau(e.Repas(), valeur);
    } else {
        AbsencesModifierSelectionDuTableau(e.Absences(), valeur);
        RetardsModifierSelectionDuTableau(e.Retards(), valeur);
        ModifierSelectionAbsencesRepasDuTableau(e.Repas(), valeur);
    }
}

// Context handed to CollecterLigneACocher through its untyped pointer. The sets are borrowed from
// CocherParcours, which outlives the walk.
struct CollecteCoches {
    EnsemblesGenres* Ensembles;
    bool Sms, Urgentes;
    // Read once before the walk, so each row is compared with the same day even if midnight passes
    // meanwhile.
    double Jour;
};

// Callback of the table walk: adds the current row's event to the sets when it passes the filters.
// It returns false for skipped and gathered rows alike, so the result says nothing about whether a
// row was kept.
bool CollecterLigneACocher(void* d) {
    auto& c = *static_cast<CollecteCoches*>(d);
    const TLignePublipostage& l = LignePublipostageCourante();
    if (c.Sms && !l.SMSAutorise) return false;
    // Urgent means that a due date exists and has been reached. With today at 45000, a due date of
    // 44998 or 45000 passes and 45001 does not; 0 means no date and fails, while 1, the immediate
    // value, passes.
    if (c.Urgentes && !(l.Echeance > 0 && c.Jour >= l.Echeance)) return false;
    c.Ensembles->Ajouter(l);
    return false;
}

// Gathers first and changes afterwards, so the event tables are not modified while the rows are
// being walked. It returns false when no row qualified, which lets the caller tell the user. The
// rows table itself is not updated here; the calling commands rebuild the list.
bool CocherParcours(bool urgentes, bool valeur, bool sms) {
    GardeLignes garde;
    EnsemblesGenres e;
    CollecteCoches c{&e, sms, urgentes, Aujourdhui()};
    PublipostageParcourirTout(CollecterLigneACocher, &c);
    if (e.Vides()) return false;
    ChangerCoches(e, valeur, sms);
    return true;
}

// The kind's one-event set routine, through a set of one record: the event need not be current.
void UnEvenement(uint8_t genre, uint32_t evenement, const std::function<void(uint8_t, LongSet&)>& routine) {
    // The set lives just for this call: the routine may change its contents but must not keep a
    // reference to it.
    LongSet s;
    LongSetInitialiser(s);
    LongSetAjouter(evenement, s);
    routine(genre, s);
    LongSetLiberer(s);
}

// Snapshot of the fields of an event record that the three kinds have in common, so callers need
// not know which table they came from.
struct ValeursEvenement {
    // Tells a missing record from one whose ticks are merely off.
    bool Existe = false;
    bool Selection = false, SelectionSMS = false, Regle = false;
};

// Reads the event from the table of its kind. Event 0, an unknown kind and a record that cannot be
// read give the same result: Existe stays false and the other fields are false.
ValeursEvenement LireEvenement(uint8_t genre, uint32_t evenement) {
    ValeursEvenement v;
    if (evenement == 0) return v;
    if (genre == kGenrePublipostageAbsence) {
        if (const auto a = LireEnregistrement<Absence>(evenement))
            v = {true, a->Selection != 0, a->SelectionSMS != 0, a->Regle != 0};
    } else if (genre == kGenrePublipostageRetard) {
        if (const auto r = LireEnregistrement<Retard>(evenement))
            v = {true, r->Selection != 0, r->SelectionSMS != 0, r->Regle != 0};
    } else if (genre == kGenrePublipostageRepas) {
        if (const auto m = LireEnregistrement<AbsenceRepas>(evenement))
            v = {true, m->Selection != 0, m->SelectionSMS != 0, m->Regle != 0};
    }
    return v;
}

// ---- drawing ---------------------------------------------------------------------------------

constexpr TColor kCouleurAbsence = 11788021, kCouleurRetard = 16768730, kCouleurRepas = 15728602,
                 kCouleurSansObjet = 14803425, kCouleurBandeEleve = 12304256;
// DT_NOPREFIX keeps an ampersand in a name or label as a plain character instead of turning it
// into an underline.
constexpr uint32_t kFormatTexte = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

// Absence is also the fallback, so an unexpected kind gets the absence colour.
TColor CouleurFondGenre(uint8_t genre) {
    return genre == kGenrePublipostageRetard ? kCouleurRetard : genre == kGenrePublipostageRepas ? kCouleurRepas : kCouleurAbsence;
}

// Draws the tick box used in the cells and in the second title row, on an opaque white ground.
QImage Case(bool cochee) {
    QImage img(13, 13, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(80, 80, 80));
    // The outline adds a pixel to the given size, so 12 by 12 reaches the last row and column of
    // the 13-pixel image.
    p.drawRect(0, 0, 12, 12);
    if (cochee) p.drawImage(0, 0, DessinerImageCoche(QColor(0, 0, 0), 13));
    return img;
}

QImage ImageReglee() { return DessinerImageCoche(QColor(0, 140, 0), 13); }

QImage ImageInformation() {
    QImage img(11, 11, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 120, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(0, 0, 11, 11);
    p.setPen(Qt::white);
    // The line and the single point above it form the letter i on the disc.
    p.drawLine(5, 4, 5, 8);
    p.drawPoint(5, 2);
    return img;
}

QImage ImageFleche() {
    QImage img(12, 12, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 220));
    p.setPen(Qt::NoPen);
    // Two points at the top and one below, since y grows downwards: the arrow points down.
    const QPoint pts[3] = {QPoint(1, 2), QPoint(11, 2), QPoint(6, 10)};
    p.drawPolygon(pts, 3);
    return img;
}

// A reply received: a small envelope.
QImage ImageReponse() {
    QImage img(11, 9, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(0, 110, 0));
    p.setBrush(QColor(200, 240, 200));
    p.drawRect(0, 0, 10, 8);
    p.drawLine(0, 8, 5, 3);
    p.drawLine(10, 8, 5, 3);
    return img;
}

// The screen's four bitmaps under their resource names, drawn once when no picture of that name is there.
QImage Ressource(const char* nom, QImage (*dessiner)()) {
    // A registered picture wins over the drawn one. Otherwise the drawing function is registered
    // under the name and the picture is loaded again through the same path, so later lookups of
    // that name can find it too.
    QImage image = LoadResource(nom, TResourceType::Bitmap);
    if (!image.isNull()) return image;
    RegisterResource(nom, TResourceType::Bitmap, dessiner);
    return LoadResource(nom, TResourceType::Bitmap);
}

// The images are prepared on the first call and kept for the life of the program. The index must
// be one of the kImage values.
const QImage& Image(int n) {
    // The order here has to match the kImage enumeration that follows: adding or moving a picture
    // means changing both.
    static const QImage images[6] = {Ressource("BAC_OFF", [] { return Case(false); }), Ressource("BAC_ON", [] { return Case(true); }),
                                     ImageReglee(), ImageInformation(), Ressource("FLE_BLEU", ImageFleche), Ressource("RPetit", ImageReponse)};
    return images[n];
}
enum { kImageCaseVide, kImageCaseCochee, kImageReglee, kImageInformation, kImageFleche, kImageReponse };

// The follow-up action at a position of the actions' index 2: its record, 0 for none.
uint32_t ActionALaPosition(uint32_t position) {
    // Position 0 stands for no action and is answered without a lookup.
    return position ? NumeroALaPosition(UniteActionsDeSuivi(), position, 2) : 0;
}

// Draws the action's picture at x, centred in the row height, or its short text when it has no
// picture. In a row 19 pixels high, a picture of 13 starts (19 - 13) / 2 = 3 pixels down.
void DessinerIconeSuivi(TCanvas& c, int x, const TRect& r, uint32_t action) {
    const IconeActionDeSuivi icone = ActionDeSuiviIconeDe(action);
    const QImage image = ImageActionDeSuivi(icone.Image);
    if (!image.isNull()) return c.Draw(x, r.Top + (r.Height() - image.height()) / 2, image);
    TRect t = r;
    t.Left = x;
    DessinerTexteCellule(c, t, 0, 0, icone.Texte, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

// Centres a slot 15 pixels wide in the cell, then the image in that slot. In a cell 30 pixels
// wide, an image of 13 starts at (30 - 15) / 2 + (15 - 13) / 2 = 7 + 1 = 8.
void DessinerImageCentree(TCanvas& c, const TRect& r, const QImage& img) {
    c.Draw(r.Left + (r.Right - r.Left - 15) / 2 + (15 - img.width()) / 2, r.Top + (r.Bottom - r.Top - img.height()) / 2, img);
}

// Converts a grid row, counted from 0 with the title rows included, to a table position counted
// from 1. With two title rows, grid row 2 is position 1 and grid row 1 gives 0.
int LigneDeLaGrille(const TVyxCustomList* l, int row) {
    return row - l->FixedRows() + 1;
}

// Title rows give a number below 1 and are refused before the table is touched, which also
// prevents a negative number from being cast to unsigned.
bool AllerALaLigneDeLaGrille(const TVyxCustomList* l, int row) {
    const int n = LigneDeLaGrille(l, row);
    return n >= 1 && PublipostageAllerALaLigne(uint32_t(n));
}

// The flag turns false just for a letter type that was found and whose file is absent. With no
// letter chosen or no record found it stays true and the text is empty, so the grey colour is not
// used for blanks.
std::string LibelleLettreType(uint32_t lettre, bool& present) {
    present = true;
    const auto r = lettre ? LireEnregistrement<LettreType>(UniteLettresTypes(), lettre) : std::nullopt;
    if (!r) return {};
    present = r->FichierPresent != 0;
    return r->Libelle.Texte();
}

std::string LibelleSMSType(uint32_t sms) {
    const auto r = sms ? LireEnregistrement<SMSType>(UniteSMSTypes(), sms) : std::nullopt;
    return r ? r->Libelle.Texte() : std::string();
}

// The argument is a position in the companies' index 2, not a record number, so it is translated
// before the record is read. An unknown position gives an empty name.
std::string NomEntreprise(uint32_t position) {
    const uint32_t n = NumeroALaPosition(UniteEntreprises(), position, 2);
    const auto e = n ? LireEnregistrement<Entreprise>(UniteEntreprises(), n) : std::nullopt;
    return e ? e->RaisonSociale.Texte() : std::string();
}

// Takes a position in index 2, as NomEntreprise does. The title and its space are added when a
// civility record is found, so a name without one has no leading blank.
std::string NomMaitreDeStage(uint32_t position) {
    const uint32_t n = NumeroALaPosition(UniteMaitresDeStage(), position, 2);
    const auto m = n ? LireEnregistrement<MaitreDeStage>(UniteMaitresDeStage(), n) : std::nullopt;
    if (!m) return {};
    const auto civ = m->Civilite ? LireEnregistrement<Civilite>(UniteCivilites(), m->Civilite) : std::nullopt;
    return (civ ? civ->Libelle.Texte() + " " : std::string()) + m->Nom.Texte();
}

// A due date holds two special values besides real days: 0 means none and shows nothing, 1 means
// immediate and shows a word. Other values are shown as a short date.
std::string TexteEcheance(double echeance) {
    if (echeance == 0) return {};
    if (echeance == 1) return TraduireCle("EcnAffPublipostageImmediat");
    return DateEnTexteCourt(echeance);
}

// The columns a title group spans, in their declared order.
const std::vector<std::string>& GroupeTitre(const std::string& colonne, uint8_t mode, bool avecEnvoye) {
    static const std::vector<std::string> vide;
    // Refilled by the mode-dependent cases below, so a reference returned from them holds its
    // contents until the next such call. The title drawer uses it within a single draw.
    static std::vector<std::string> g;
    static const std::vector<std::string> sms = {"ColSelectionneSMS", "ColSMSType"};
    static const std::vector<std::string> courrier = {"ColSelectionne", "ColEcheance", "ColLettreType"};
    static const std::vector<std::string> destinataire = {"ColEntreprise", "ColMaitreDeStage"};
    if (colonne == "ColSelectionneSMS" || colonne == "ColSMSType") return sms;
    if (colonne == "ColSelectionne" || colonne == "ColEcheance" || colonne == "ColLettreType") return courrier;
    if (colonne == "ColEntreprise" || colonne == "ColMaitreDeStage") return destinataire;
    if (mode == 1 && (colonne == "ColDateDebutAbsence" || colonne == "ColMotifAbsence" || colonne == "ColEnvoye")) {
        g = {"ColDateDebutAbsence", "ColMotifAbsence", "ColEnvoye"};
        return g;
    }
    // Outside mode 1 the half-day column belongs to this group, and the follow-up column joins it
    // just when it is shown.
    if (mode != 1 && (colonne == "ColMotifAbsence" || colonne == "ColDemiJBulletin" || colonne == "ColEnvoye")) {
        g = avecEnvoye ? std::vector<std::string>{"ColMotifAbsence", "ColDemiJBulletin", "ColEnvoye"}
                       : std::vector<std::string>{"ColMotifAbsence", "ColDemiJBulletin"};
        return g;
    }
    // Columns with a title of their own belong to no group.
    return vide;
}

} // namespace listepublipostage
} // namespace

using namespace listepublipostage;

// ---- commands on rows --------------------------------------------------------------------------

bool CocherLignesUrgentesPublipostage(bool valeur, bool sms) {
    return CocherParcours(true, valeur, sms);
}

bool CocherToutesLesLignesPublipostage(bool valeur, bool sms) {
    return CocherParcours(false, valeur, sms);
}

// Ticks or unticks the rows at the given positions. Positions that can't be reached are skipped,
// as are rows that do not allow SMS when the SMS tick is meant. False means that nothing was left
// to change.
bool CocherLignesPublipostage(const std::vector<uint32_t>& positions, bool valeur, bool sms) {
    GardeLignes garde;
    EnsemblesGenres e;
    for (uint32_t p : positions) {
        if (!PublipostageAllerALaLigne(p)) continue;
        const TLignePublipostage& l = LignePublipostageCourante();
        if (!sms || l.SMSAutorise) e.Ajouter(l);
    }
    if (e.Vides()) return false;
    ChangerCoches(e, valeur, sms);
    return true;
}

// Marks the rows as settled; unlike BasculerRegleePublipostage it does not toggle. The rows are
// written during the loop and the events once after it, so a repaint shows the result without a
// refill.
void ReglerLignesPublipostage(const std::vector<uint32_t>& positions) {
    GardeLignes garde;
    EnsemblesGenres e;
    for (uint32_t p : positions) {
        if (!PublipostageAllerALaLigne(p)) continue;
        TLignePublipostage& l = LignePublipostageCourante();
        e.Ajouter(l);
        l.Reglee = 1;
        PublipostageEcrireLigne();
    }
    AbsencesModifierReglementDuTableau(e.Absences(), true);
    ModifierReglementAbsencesRepasDuTableau(e.Repas(), true);
    RetardsModifierReglementDuTableau(e.Retards(), true);
}

// Gives the rows a letter type, in the rows table and in the event tables. Mode 3 writes the
// events' company letter instead of their ordinary one, through separate routines.
void ModifierLettreTypeLignesPublipostage(const std::vector<uint32_t>& positions, uint32_t lettre) {
    GardeLignes garde;
    EnsemblesGenres e;
    const bool stage = ModePublipostage == 3;
    for (uint32_t p : positions) {
        if (!PublipostageAllerALaLigne(p)) continue;
        TLignePublipostage& l = LignePublipostageCourante();
        // Mode 3 has no company-letter routine for meals, so meal events are not gathered there.
        if (!stage || l.Genre != kGenrePublipostageRepas) e.Ajouter(l);
        l.LettreType = lettre;
        PublipostageEcrireLigne();
    }
    if (stage) {
        AbsencesModifierLettreTypeEntrepriseDuTableau(e.Absences(), lettre);
        RetardsModifierLettreTypeEntrepriseDuTableau(e.Retards(), lettre);
    } else {
        AbsencesModifierLettreTypeDuTableau(e.Absences(), lettre);
        RetardsModifierLettreTypeDuTableau(e.Retards(), lettre);
        ModifierLettreTypeAbsencesRepasDuTableau(e.Repas(), lettre);
    }
}

// Writes the date to the rows one by one and then to the events by kind. The value is stored as
// given, so the special values read by TexteEcheance can pass through here as well.
void ModifierEcheanceLignesPublipostage(const std::vector<uint32_t>& positions, double echeance) {
    GardeLignes garde;
    EnsemblesGenres e;
    for (uint32_t p : positions) {
        if (!PublipostageAllerALaLigne(p)) continue;
        TLignePublipostage& l = LignePublipostageCourante();
        e.Ajouter(l);
        l.Echeance = echeance;
        PublipostageEcrireLigne();
    }
    AbsencesModifierDateEcheanceDuTableau(e.Absences(), echeance);
    RetardsModifierDateEcheanceDuTableau(e.Retards(), echeance);
    ModifierDateEcheanceAbsencesRepasDuTableau(e.Repas(), echeance);
}

// A row that does not allow SMS is left alone altogether: neither the row nor its event receives
// the type.
void ModifierSMSTypeLignesPublipostage(const std::vector<uint32_t>& positions, uint32_t smsType) {
    GardeLignes garde;
    EnsemblesGenres e;
    for (uint32_t p : positions) {
        if (!PublipostageAllerALaLigne(p)) continue;
        TLignePublipostage& l = LignePublipostageCourante();
        if (!l.SMSAutorise) continue;
        e.Ajouter(l);
        l.SMSType = smsType;
        PublipostageEcrireLigne();
    }
    AbsencesModifierSMSTypeDuTableau(e.Absences(), smsType);
    RetardsModifierSMSTypeDuTableau(e.Retards(), smsType);
    ModifierSMSTypeAbsencesRepasDuTableau(e.Repas(), smsType);
}

// Flips one tick in four steps: read the event, write the opposite value, read the event again,
// and copy what was really stored into the row. The row thus shows the table's value even if the
// write was refused or altered. Rows without an event, and SMS ticks on rows that do not allow
// SMS, return false.
bool BasculerCochePublipostage(uint32_t position, bool sms) {
    if (!PublipostageAllerALaLigne(position)) return false;
    TLignePublipostage& l = LignePublipostageCourante();
    if (l.Evenement == 0 || (sms && !l.SMSAutorise)) return false;
    // Copied out of the row because the reference follows the current row, which may change once
    // the event tables are written.
    const uint8_t genre = l.Genre;
    const uint32_t evenement = l.Evenement;
    const ValeursEvenement avant = LireEvenement(genre, evenement);
    if (!avant.Existe) return false;
    // The starting value comes from the event record and not from the row, which may be out of
    // date.
    const bool valeur = !(sms ? avant.SelectionSMS : avant.Selection);
    // ChangerCoches expects three sets, so the single event is copied into the set of its kind and
    // the other two stay empty.
    UnEvenement(genre, evenement, [&](uint8_t g, LongSet& s) {
        EnsemblesGenres e;
        LongSetCopier(s, e.E[g]);
        ChangerCoches(e, valeur, sms);
    });
    const ValeursEvenement apres = LireEvenement(genre, evenement);
    // the rows table may have moved under the event tables' notices
    if (!PublipostageAllerALaLigne(position)) return false;
    TLignePublipostage& r = LignePublipostageCourante();
    (sms ? r.SMSAEnvoyer : r.CourrierAEnvoyer) = uint8_t(sms ? apres.SelectionSMS : apres.Selection);
    PublipostageEcrireLigne();
    return true;
}

// Flips the settled mark, starting from the row's own value. The event tables are written first,
// then the row is found again by position before the new value is stored in it.
bool BasculerRegleePublipostage(uint32_t position) {
    if (!PublipostageAllerALaLigne(position)) return false;
    // A copy, not a reference: the current row may move while the event tables are being changed.
    const TLignePublipostage l = LignePublipostageCourante();
    if (l.Evenement == 0) return false;
    const bool valeur = !l.Reglee;
    EnsemblesGenres e;
    e.Ajouter(l);
    AbsencesModifierReglementDuTableau(e.Absences(), valeur);
    RetardsModifierReglementDuTableau(e.Retards(), valeur);
    ModifierReglementAbsencesRepasDuTableau(e.Repas(), valeur);
    if (!PublipostageAllerALaLigne(position)) return false;
    LignePublipostageCourante().Reglee = uint8_t(valeur);
    PublipostageEcrireLigne();
    return true;
}

// ---- the list ------------------------------------------------------------------------------------

TListePublipostage::TListePublipostage(QWidget* parent) : TVyxPanel(parent) {
    setObjectName("ListePublipostagePanel");
    SetBevelOuter(TBevelCut::bvNone);
    ListePublipostage = vcl::Child<TVyxSortedStringList>(this, "ListePublipostage");
    auto* l = ListePublipostage->Liste;
    // Two title rows, the upper one for group titles. Several places rely on this number: grid row
    // 2 is table position 1.
    l->SetFixedRows(2);
    l->SetFixedCols(0);
    l->SetVyxOptions(AvecMultiSelec | AvecModification);
    l->SetDefaultRowHeight(19);
    ListePublipostage->SetNombreTris(2);
    // Links the list to the rows table: grid row 2 goes to position 1, grid row 5 to position 4.
    // Title rows return false without moving the table.
    ListePublipostage->SurAccederAuPremier = [](TObject*, TListCoord c) {
        return c.Y >= 2 && PublipostageAllerALaLigne(uint32_t(c.Y - 2 + 1));
    };
    // Advancing can use the same function because the cell passed in gives an absolute row, not a
    // step.
    ListePublipostage->SurAvancer = ListePublipostage->SurAccederAuPremier;
    ListePublipostage->SurSauverPointeurs = [](TObject*) { PublipostageSauverPosition(); };
    ListePublipostage->SurRestaurerPointeurs = [](TObject*) { PublipostageRestaurerPosition(); };
    ListePublipostage->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListePublipostageSurTrierColonnes(); };
    ListePublipostage->SurSelection = [this](TObject*) { ListePublipostageSurSelection(); };
    l->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListePublipostageMouseMove(x, y); };
    ListePublipostage->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b == TMouseButton::mbLeft) ListePublipostageMouseUp(x, y);
    };
    PopUpMultiSelection = vcl::Child<QMenu>(this, "PopUpMultiSelection");
    // Commands refresh through this callable and not through Reconstruire directly, so assigning
    // another one changes what they trigger.
    ActualiserListePublipostage = [this] { Reconstruire(); };
}

TListePublipostage::~TListePublipostage() = default;

bool TListePublipostage::Consultation() const {
    return AdministrationEcrans.AccesConsultation();
}

// Drops the columns and declares them again for the current mode and the user's rights. The
// drawers capture the mode and the SMS setting by value, so this has to run again after either
// changes; otherwise the titles and cells keep following the old ones.
void TListePublipostage::DeclarerColonnesPublipostage() {
    TVyxSortedStringList* L = ListePublipostage;
    L->SupprimerColonnes();
    const uint8_t mode = ModePublipostage;
    const bool consultation = Consultation();
    const bool publipostage = AdministrationEcrans.AutorisePublipostage();
    // the base's SMS service off: no SMS column
    const bool sms = mode == 1 && AdministrationEcrans.AutoriseEnvoiSMSAbsences() && AdministrationEcrans.ActiviteSMS();
    // In consultation the SMS columns are still declared; this flag just selects the wording of
    // the group title.
    const bool smsPossible = sms && !consultation;

    // Title drawer shared by every column: two-row titles, and group titles over neighbouring columns.
    const auto titre = [this, mode, smsPossible](const std::string& nom) {
        // Returns the drawer of one column's title. The list calls it once per title row: row 0
        // carries the group title and row 1 the column's own.
        return [this, nom, mode, smsPossible](TVyxCustomList* liste, int col, int row, TRect& r, TListVyxDrawState) {
            TCanvas& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            // the grid's line between the title rows would strike a text centred over both: the
            // title sits in the second row, on the line of its neighbours' second titles
            const auto surDeuxLignes = [&](const std::string& cle) {
                c.FillRect(r);
                if (row == 1) DessinerTexteDansMarges(c, r, 2, 0, TraduireCle(cle), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            };
            // Worked out at each draw, since the column can be hidden after it was declared.
            const bool avecEnvoye = ListePublipostage->EstColonneNommeeAffichee("ColEnvoye") &&
                                    ListePublipostage->LireNumeroColonne("ColEnvoye") >= 0;
            const std::vector<std::string>& groupe = GroupeTitre(nom, mode, avecEnvoye);
            // the group's rectangle on the first title row: from its first shown column to its last
            const auto surGroupe = [&](const std::string& texte, bool fleche, uint32_t format, TColor couleur) {
                // Each column of the group paints the whole group title, not just its own share,
                // so the text stays complete whichever of the cells is repainted. The rectangle
                // starts as the cell itself, which is what remains for a column without a group,
                // such as ColEnvoyeLe.
                TRect g = r;
                bool premiere = true;
                for (const std::string& n : groupe) {
                    const int num = ListePublipostage->LireNumeroColonne(n);
                    // Undeclared and hidden columns do not count, so the title shrinks to the
                    // columns on screen.
                    if (num < 0 || !ListePublipostage->EstColonneAffichee(num)) continue;
                    TRect rc;
                    // Shown positions count from 1 and grid columns from 0, hence the subtraction.
                    liste->RectangleCellule(ListePublipostage->LirePositionAfficheeColonne(num) - 1, 0, rc);
                    if (premiere) g.Left = rc.Left;
                    g.Right = rc.Right;
                    premiere = false;
                }
                g.Top = r.Top;
                g.Bottom = r.Bottom;
                c.FillRect(g);
                TRect t = g;
                // The arrow is 12 pixels wide and starts 2 pixels in; moving the text by 16 leaves
                // a small gap after it.
                if (fleche) {
                    c.Draw(t.Left + 2, t.Top + (t.Height() - Image(kImageFleche).height()) / 2, Image(kImageFleche));
                    t.Left += 16;
                }
                c.Font.SetColor(couleur);
                DessinerTexteDansMarges(c, t, 2, 0, texte, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
                c.Font.SetColor(clBlack);
            };
            // Inside this drawer L is the label of the group, not the list pointer that bears the
            // same name in the enclosing method.
            const std::string L = TraduireCle(smsPossible ? "EcnAffPublipostageLabelPublipostageEtSMS" : "EcnAffPublipostageLabelPublipostage");
            const auto second = [&](const std::string& cle) {
                c.FillRect(r);
                DessinerTexteDansMarges(c, r, 2, 0, TraduireCle(cle), DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            };
            const auto caseCochee = [&] {
                c.FillRect(r);
                DessinerImageCentree(c, r, Image(kImageCaseCochee));
            };
            if (nom == "ColNomPublipostage") return surDeuxLignes("EcnAffPublipostageEleve");
            if (nom == "ColClassePublipostage") return surDeuxLignes("EcnAffPublipostageClasse");
            if (nom == "ColLettreType1") return surDeuxLignes("EcnAffPublipostageLettreAEnvoyer");
            if (nom == "ColReglee") return surDeuxLignes("EcnAffPublipostageRA");
            if (nom == "ColDateDebutAbsence" && mode != 1) return surDeuxLignes("EcnAffPublipostageDate");
            if (nom == "ColEnvoyeLe") {
                if (row == 0) return surGroupe(TraduireCle("EcnAffPublipostageSuivis"), false, DT_RIGHT, clBlue);
                return second("EcnAffPublipostageSuivis");
            }
            // Columns with a single title over both rows have already returned, so what follows
            // draws group titles on row 0 and column titles on row 1.
            if (row == 0) {
                if (nom == "ColSelectionneSMS" || nom == "ColSMSType")
                    return surGroupe(TraduireCle("EcnAffPublipostageSMS"), false, DT_CENTER, clBlack);
                // When the follow-up column is hidden the text is left empty and the arrow alone
                // marks the group.
                if (nom == "ColSelectionne" || nom == "ColEcheance" || nom == "ColLettreType")
                    return surGroupe(avecEnvoye ? TraduireCle("EcnAffPublipostageCourrierAEnvoyer") : std::string(), true, DT_LEFT, clBlack);
                if (nom == "ColEntreprise" || nom == "ColMaitreDeStage")
                    return surGroupe(TraduireCle("EcnAffPublipostageDestinataire"), false, DT_CENTER, clBlack);
                // Reached by the reason, half-day and follow-up columns, and by the date column in
                // mode 1.
                return surGroupe(L, false, DT_RIGHT, clBlue);
            }
            if (nom == "ColDateDebutAbsence") return second("EcnAffPublipostageHeure");
            if (nom == "ColMotifAbsence") return second("EcnAffEleveAbsenceMotif");
            if (nom == "ColDemiJBulletin") return second("EcnAffPublipostageDJBul");
            if (nom == "ColEnvoye") return second("EcnAffPublipostageSuivis");
            // A ticked box serves as the title. A click on this second title row opens the pop-up
            // menu in ListePublipostageMouseUp.
            if (nom == "ColSelectionneSMS" || nom == "ColSelectionne") return caseCochee();
            if (nom == "ColSMSType" || nom == "ColLettreType") return second("EcnAffPublipostageType");
            if (nom == "ColEcheance") return second("EcnAffPublipostageEcheance");
            if (nom == "ColEntreprise") return second("EcnAffPublipostageEntreprise");
            if (nom == "ColMaitreDeStage") return second("EcnAffPublipostageMaitre");
            (void)col;
        };
    };

    // Cell drawer: the row under the cell read, the kind's background unless selected, pupil bands.
    const auto cellule = [mode](const std::string& nom) {
        return [nom, mode](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
            // The name, class, date and reason readers used below take no argument: they read the
            // table's current row, so moving to the painted row has to come first.
            if (!AllerALaLigneDeLaGrille(liste, row)) return;
            const TLignePublipostage l = LignePublipostageCourante();
            TCanvas& c = liste->Canvas();
            const bool choisie = etat & gdSelected;
            c.Font.SetStyle(0);
            // Event 0 marks a pupil's header row. In the name, class and letter-tick columns it is
            // drawn as an ordinary cell; in the others it becomes the band.
            if (l.Evenement == 0 && nom != "ColNomPublipostage" && nom != "ColClassePublipostage" && nom != "ColSelectionne") {
                // one band over the whole row, the pupil's name in bold
                TRect b = r;
                // The band ignores the cell's limits, and each such cell paints it again from the
                // left edge, so the name is whole whichever cell is repainted last.
                b.Left = 0;
                b.Right = std::max(r.Right, liste->LargeurClient());
                c.Brush.Color = kCouleurBandeEleve;
                c.FillRect(b);
                c.Font.SetStyle(fsBold);
                c.Font.SetColor(clBlack);
                DessinerTexteCellule(c, b, 2, 0, PublipostageLireNomEleve(), kFormatTexte);
                return;
            }
            // A selected cell keeps the brush and font colours already set on the canvas; the
            // others get the given background and black text. It fills the entire cell, so it has
            // to run before text or images are drawn.
            const auto fond = [&](TColor couleur) {
                if (!choisie) {
                    c.Brush.Color = couleur;
                    c.Font.SetColor(clBlack);
                }
                c.FillRect(r);
            };
            const auto texte = [&](const std::string& t) { DessinerTexteCellule(c, r, 2, 0, t, kFormatTexte); };
            const TColor genre = CouleurFondGenre(l.Genre);
            if (nom == "ColSelectionne" || nom == "ColSelectionneSMS") {
                const bool smsCol = nom == "ColSelectionneSMS";
                if (smsCol && !l.SMSAutorise) return fond(kCouleurSansObjet);
                // The box keeps a white ground even in a selected row, so this cell does not go
                // through the usual background step.
                c.Brush.Color = clWhite;
                c.FillRect(r);
                // A header row has nothing to tick and stays blank.
                if (l.Evenement == 0) return;
                return DessinerImageCentree(c, r, Image((smsCol ? l.SMSAEnvoyer : l.CourrierAEnvoyer) ? kImageCaseCochee : kImageCaseVide));
            }
            // The comma runs the background first and the text second; the other order would paint
            // over the text.
            if (nom == "ColNomPublipostage") return fond(genre), texte(PublipostageLireNomEleve());
            if (nom == "ColClassePublipostage") return fond(genre), texte(PublipostageLireClasse());
            if (nom == "ColDateDebutAbsence")
                return fond(genre), texte(mode == 1 ? PublipostageLireHoraire() : PublipostageLireDate());
            if (nom == "ColMotifAbsence") {
                // Meals take the neutral grey in this column instead of their own colour.
                fond(l.Genre == kGenrePublipostageRepas ? kCouleurSansObjet : genre);
                if (l.Genre != kGenrePublipostageAbsence) return texte(PublipostageLireMotif());
                const QImage& info = Image(kImageInformation);
                TRect t = r;
                // Keeps 8 pixels plus the mark's width of 11 free on the right. In a cell from 0
                // to 100 the text may run to 81.
                t.Right = std::max(t.Left, r.Right - 8 - info.width());
                DessinerTexteCellule(c, t, 2, 0, PublipostageLireMotif(), kFormatTexte);
                // The mark follows the text and stops at its limit. In the same cell, a text 60
                // pixels wide ends at 62 and the mark starts at 66; a long text is cut at 81 and
                // the mark runs from 85 to 96, still inside the cell.
                const int droite = std::min(t.Right, r.Left + 2 + c.TextWidth(PublipostageLireMotif()));
                c.Draw(droite + 4, r.Top + 4, info);
                return;
            }
            if (nom == "ColDemiJBulletin") {
                if (l.Genre != kGenrePublipostageAbsence) return fond(kCouleurSansObjet);
                return fond(genre), texte(PublipostageLireDemiJournees());
            }
            // Lays out the number of follow-ups, then the icon of the action, an envelope if a
            // reply came, and the name of the letter or SMS model.
            if (nom == "ColEnvoye" || nom == "ColEnvoyeLe") {
                fond(genre);
                if (l.NombreSuivis == 0) return;
                texte(std::to_string(l.NombreSuivis));
                const bool envoyeLe = nom == "ColEnvoyeLe";
                // The follow-up column shows the latest action in mode 1. In the other modes, and
                // in ColEnvoyeLe, it is the letter action that counts.
                const uint32_t action = ActionALaPosition(envoyeLe || mode != 1 ? l.ActionCourrier : l.ActionDerniere);
                const bool parSMS = action != 0 && action == ActionDeSuiviSMS();
                // The count has the first 15 pixels and the icon starts there. The text starts at
                // 15 + 30 = 45, or, when an envelope sits at 40, at 40 + 13 = 53.
                const int icone = r.Left + 15;
                if (!(envoyeLe && parSMS)) DessinerIconeSuivi(c, icone, r, action);
                TRect t = r;
                t.Left = icone + 30;
                if (l.Reponse) {
                    const QImage& rep = Image(kImageReponse);
                    c.Draw(icone + 25, r.Top + (r.Height() - rep.height()) / 2, rep);
                    t.Left = icone + 25 + 13;
                }
                bool present = true;
                // The same model number refers to the SMS types or to the letter types depending
                // on the action, so the lookup has to follow parSMS.
                DessinerTexteCellule(c, t, 0, 0, parSMS && !envoyeLe ? LibelleSMSType(l.ModeleDernierSuivi)
                                                                     : LibelleLettreType(l.ModeleDernierSuivi, present), kFormatTexte);
                return;
            }
            if (nom == "ColSMSType") {
                if (!l.SMSAutorise) return fond(kCouleurSansObjet);
                return fond(genre), texte(LibelleSMSType(l.SMSType));
            }
            if (nom == "ColLettreType" || nom == "ColLettreType1") {
                fond(genre);
                bool present = true;
                const std::string t = LibelleLettreType(l.LettreType, present);
                // Grey marks a letter type that exists while its file is absent.
                if (!present) c.Font.SetColor(clGray);
                return texte(t);
            }
            if (nom == "ColEntreprise") return fond(genre), texte(NomEntreprise(l.Entreprise));
            if (nom == "ColMaitreDeStage") return fond(genre), texte(NomMaitreDeStage(l.MaitreDeStage));
            if (nom == "ColEcheance") {
                fond(genre);
                // Red and bold once the day is reached. The immediate value 1 passes this test
                // too, so its word shows in red; 0 passes as well but has no text to colour.
                if (Aujourdhui() >= l.Echeance) {
                    c.Font.SetColor(clRed);
                    c.Font.SetStyle(fsBold);
                }
                return texte(TexteEcheance(l.Echeance));
            }
            if (nom == "ColReglee") {
                fond(genre);
                if (l.Reglee) DessinerImageCentree(c, r, Image(kImageReglee));
                return;
            }
            // Columns without a branch of their own get just the background of the kind.
            fond(genre);
        };
    };

    // A cell action: its output flag false first; nothing in consultation, where it is not declared.
    using Action = void (TListePublipostage::*)(int row);
    // Adapts a method that takes a grid row to the callback type the list expects. The list must
    // outlive neither the panel nor the method pointer's object, since the callback captures this.
    const auto action = [this](Action a) -> TEditionColonne {
        return [this, a](TVyxCustomList*, int, int row, TypeToucheDeValidation&, bool& continuer) {
            continuer = false;
            (this->*a)(row);
        };
    };
    // One line of the column table: name, whether the current mode declares it, starting width,
    // key of the hint, and the cell action, empty for none.
    struct Col {
        const char* Nom;
        bool Declaree;
        int Largeur;
        const char* Hint;
        TEditionColonne Edition;
    };
    const bool m124 = mode == 1 || mode == 2 || mode == 4;
    // In consultation the action is replaced by an empty one, which also makes the column
    // non-editable below. The actions that open an information window are not wrapped and stay
    // available.
    const auto siModif = [consultation](TEditionColonne e) { return consultation ? TEditionColonne() : e; };
    // The order matters: GroupeTitre lists its columns in the same order and takes the right edge
    // from the last one shown. The mode 3 columns standing between ColSelectionne and ColEcheance
    // do not split that group, because modes 1, 2 and 4 leave them undeclared.
    const std::vector<Col> colonnes = {
        {"ColNomPublipostage", mode >= 1 && mode <= 3, 150, "", {}},
        {"ColClassePublipostage", mode >= 1 && mode <= 3, 100, "", {}},
        {"ColDateDebutAbsence", true, 200, "", {}},
        {"ColMotifAbsence", true, 100, "", action(&TListePublipostage::OuvrirDetailAbsenceLigne)},
        {"ColDemiJBulletin", mode >= 2, 50, "EcnAffPublipostageDemiJBul", {}},
        {"ColEnvoye", m124, 150, "", action(&TListePublipostage::OuvrirSuivisLigne)},
        {"ColSelectionneSMS", sms, 15, "", {}},
        {"ColSMSType", sms, 150, "", siModif(action(&TListePublipostage::ModifierCelluleSMSType))},
        {"ColSelectionne", publipostage, 15, "", {}},
        {"ColLettreType1", mode == 3, 150, "", siModif(action(&TListePublipostage::ModifierCelluleLettreType))},
        {"ColEntreprise", mode == 3, 150, "", {}},
        {"ColMaitreDeStage", mode == 3, 150, "", {}},
        {"ColEnvoyeLe", mode == 3, 150, "", action(&TListePublipostage::OuvrirSuivisLigne)},
        {"ColEcheance", m124 && publipostage, 100, "", siModif(action(&TListePublipostage::ModifierCelluleEcheance))},
        {"ColLettreType", m124 && publipostage, 150, "", siModif(action(&TListePublipostage::ModifierCelluleLettreType))},
        {"ColReglee", m124, 30, "EcnAffPublipostageReglement", siModif(action(&TListePublipostage::ModifierCelluleReglee))},
    };
    for (const Col& c : colonnes) {
        if (!c.Declaree) continue;
        const std::string nom = c.Nom;
        L->AjouterColonne(nom, c.Largeur, titre(nom), nullptr, cellule(nom), c.Edition,
                          *c.Hint ? TraduireCle(c.Hint) : std::string());
        // Having an action is what makes a column editable, so the two cannot disagree.
        L->DefinirColonneNommeeEditable(nom, bool(c.Edition));
    }
    L->DefinirNombreLignes(int(PublipostageNombreLignes()), 2, 0);
    L->Liste->SetFixedRows(2);
    L->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    L->DefinirLibelleTri(2, TraduireCle("TvlConstTri2A"));
    // The stored pair and not a fixed default, so a new declaration of the columns keeps the
    // user's last sort for this mode.
    const PaireTriPublipostage& paire = TriDuModePublipostage(mode);
    L->DefinirColonneTri(1, paire.Primaire);
    L->DefinirColonneTri(2, paire.Secondaire);
}

namespace {
namespace listepublipostage {

// Width class of the main window, forced into 1 to 10 because it selects an entry of the ten-entry
// width tables. 0 becomes 1 and 12 becomes 10; without a known layout the class is 1.
int ClasseTaille() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 10);
}

using Largeurs = std::array<int, 10>;
// In these tables entry k - 1 holds the width for class k. For class 5 the name column gets 160
// here, and for class 8 it gets 300.
constexpr Largeurs kNomMode1 = {100, 100, 100, 100, 160, 200, 260, 300, 300, 300};
constexpr Largeurs kNom = {100, 110, 110, 150, 160, 200, 260, 300, 300, 300};
constexpr Largeurs kClasse = {80, 80, 80, 80, 110, 130, 160, 200, 200, 200};
constexpr Largeurs kDemiJ = {40, 40, 40, 40, 50, 60, 70, 80, 80, 80};
constexpr Largeurs kModele = {80, 80, 80, 80, 100, 120, 140, 160, 160, 160};
constexpr Largeurs kEcheance = {70, 70, 80, 80, 100, 120, 140, 160, 160, 160};
constexpr Largeurs kReglee = {40, 40, 40, 40, 40, 40, 40, 45, 45, 45};
constexpr Largeurs kDateMode1 = {100, 100, 100, 100, 175, 230, 300, 400, 400, 400};
constexpr Largeurs kDate = {140, 140, 140, 140, 150, 170, 190, 220, 220, 220};
constexpr Largeurs kMotifContacts = {80, 90, 100, 110, 150, 190, 260, 300, 300, 300};
constexpr Largeurs kMotifStage = {170, 170, 180, 200, 200, 200, 220, 240, 240, 240};
constexpr Largeurs kMotif = {80, 90, 100, 140, 150, 170, 200, 240, 240, 240};
constexpr Largeurs kEnvoyeContacts = {140, 140, 100, 110, 157, 180, 210, 250, 250, 250};
constexpr Largeurs kEnvoye = {140, 140, 140, 140, 157, 180, 210, 250, 250, 250};

} // namespace listepublipostage
} // namespace

// Returns table positions in ascending order, whatever order the list gives them in. Callers
// depend on this: front() is the topmost selected row.
std::vector<uint32_t> TListePublipostage::LignesSelectionnees() const {
    std::vector<uint32_t> p =
        ElementsSelectionnes(*ListePublipostage, PublipostageNombreLignes(), [](size_t r) { return uint32_t(r); });
    std::sort(p.begin(), p.end());
    return p;
}

// The callback is optional; without one nothing is counted.
void TListePublipostage::Compteurs() {
    if (SurCompteurs) SurCompteurs(PublipostageCompterCourriers(), PublipostageCompterSMS());
}

// Repaints without a refill. That is enough for its callers because they have already written the
// new values into the rows table.
void TListePublipostage::ReecrireEtRepeindre() {
    ListePublipostage->Invalidate();
}

// The order of the steps matters: the table must exist before it is filled, the sort fixes the
// positions, the row count is given to the list, and the selection is restored last since it
// depends on those final positions.
void TListePublipostage::Reconstruire() {
    if (!TablePublipostage()) PublipostageDefinirTable();
    PublipostageRemplir();
    const PaireTriPublipostage& paire = TriDuModePublipostage(ModePublipostage);
    // a name the mode does not declare leaves its key as it was
    const auto declaree = [this](const std::string& n) { return ListePublipostage->LireNumeroColonne(n) >= 0 ? n : std::string(); };
    PublipostageTrier(declaree(paire.Primaire), declaree(paire.Secondaire));
    ListePublipostage->DefinirNombreLignes(int(PublipostageNombreLignes()), 2, 0);
    ReselectionnerLignesPublipostage();
    ListePublipostage->Invalidate();
    Compteurs();
}

// Finds the remembered events again after a sort or refill and selects the rows where they now
// stand. An event no longer in the table is skipped. Mode 4 does not record its selection, so
// there is nothing to restore.
void TListePublipostage::ReselectionnerLignesPublipostage() {
    if (ModePublipostage == 4) return;
    ListePublipostage->ViderSelection();
    // Keyed by kind and event together, because each kind is read from its own table and a bare
    // number would not tell them apart. One walk builds the map, which spares a search of the
    // table for each remembered event.
    std::map<std::pair<uint8_t, uint32_t>, uint32_t> positions;
    {
        // The block ends before rows are selected, so the table is back on its former row by then.
        GardeLignes garde;
        // Positions start at 1 and the walk stops when the table refuses the next one.
        for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p) {
            const TLignePublipostage& l = LignePublipostageCourante();
            // Header rows have event 0 and are left out. If an event occurs twice, emplace keeps
            // its first position.
            if (l.Evenement) positions.emplace(std::make_pair(l.Genre, l.Evenement), p);
        }
    }
    for (uint8_t g = 0; g < 3; ++g)
        for (uint32_t i = 1; i <= EvenementsSelectionnes[g].Nombre; ++i)
            if (const auto t = positions.find({g, EvenementsSelectionnes[g][i]}); t != positions.end())
                ListePublipostage->SelectionnerLigne(int(t->second));
    ListePublipostage->Invalidate();
}

// Sets the font, row height and column widths for the window's width class, then makes the list as
// wide as its columns need within the space available.
void TListePublipostage::PanelListesPostResize(int largeurDisponible) {
    TVyxSortedStringList* L = ListePublipostage;
    const int k = ClasseTaille();
    const auto v = [k](const Largeurs& t) { return t[size_t(k - 1)]; };
    L->Liste->Font().SetSize(TaillePoliceListe(k));
    L->Liste->SetDefaultRowHeight(HauteurLigneListe(k));
    const uint8_t mode = ModePublipostage;
    const auto largeur = [L](const char* nom, int l) {
        // Called for columns of every mode; those not declared in the current one are skipped, so
        // no mode test is needed at each call.
        if (L->LireNumeroColonne(nom) >= 0) L->EcrireLargeurColonneNommee(nom, l);
    };
    largeur("ColNomPublipostage", v(mode == 1 ? kNomMode1 : kNom));
    largeur("ColClassePublipostage", v(kClasse));
    largeur("ColDemiJBulletin", v(kDemiJ));
    largeur("ColSelectionneSMS", 15);
    largeur("ColSelectionne", 15);
    largeur("ColSMSType", v(kModele));
    largeur("ColLettreType", v(kModele));
    largeur("ColLettreType1", v(kModele));
    largeur("ColEcheance", v(kEcheance));
    largeur("ColReglee", v(kReglee));
    largeur("ColDateDebutAbsence", v(mode == 1 ? kDateMode1 : kDate));
    // The contacts layout takes precedence over the mode: with it, mode 3 uses the contacts widths
    // and not its own.
    largeur("ColMotifAbsence", v(AvecContacts ? kMotifContacts : mode == 3 ? kMotifStage : kMotif));
    largeur("ColEnvoye", v(AvecContacts ? kEnvoyeContacts : kEnvoye));
    if (!AvecContacts) largeur("ColEnvoyeLe", v(kEnvoye));
    const int besoin = L->CalculerLargeurTotale() + 24;
    // With 700 pixels needed and 600 available the list gets 600, with 900 available it gets 700.
    // A negative space becomes 0.
    L->SetBounds(0, 0, std::max(0, std::min(besoin, largeurDisponible)), std::max(0, Height()));
    L->Disposer();
    L->Invalidate();
}

// ---- commands -------------------------------------------------------------------------------------

namespace {
void AucuneLigneACocher() {
    AfficherMessage(true, TraduireCle("EcnAffPublipostageAucuneLigneACocher"), "", gmInformation, mbOK);
}
} // namespace

// Reports when no row qualified, and rebuilds the list in either case. The two methods after it
// follow the same pattern with another choice of rows.
void TListePublipostage::CocherLignesUrgentes(bool valeur, bool sms) {
    if (!CocherLignesUrgentesPublipostage(valeur, sms)) AucuneLigneACocher();
    ActualiserListePublipostage();
}

void TListePublipostage::CocherToutesLesLignes(bool valeur, bool sms) {
    if (!CocherToutesLesLignesPublipostage(valeur, sms)) AucuneLigneACocher();
    ActualiserListePublipostage();
}

void TListePublipostage::CocherLignesSelectionnees(bool valeur, bool sms) {
    if (!CocherLignesPublipostage(LignesSelectionnees(), valeur, sms)) AucuneLigneACocher();
    ActualiserListePublipostage();
}

void TListePublipostage::ReglerLignesSelectionnees() {
    ReglerLignesPublipostage(LignesSelectionnees());
    ReecrireEtRepeindre();
}

// Takes a screen x and returns a screen point whose y does not depend on the click. With rows 19
// pixels high the menu opens 3 * 19 + 4 = 61 pixels below the top of the grid.
vcl::TPoint TListePublipostage::PointDuPopUp(int x) const {
    const QPoint origine = ListePublipostage->Liste->Client()->mapToGlobal(QPoint(0, 0));
    return {x + 3, origine.y() + 3 * ListePublipostage->Liste->DefaultRowHeight() + 4};
}

void TListePublipostage::ModifierLettreTypeLignesSelectionnees() {
    if (Consultation()) return;
    // Read before the dialog opens, so the change applies to the rows selected when the command
    // started.
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    // Kind 3 is none of the real kinds, so the default branch answers and the letters of each kind
    // in this mode are offered, as the selected rows may mix kinds.
    if (!SelectionnerLettreType(ListePublipostage, CategoriesLettresPublipostage(ModePublipostage, 3))) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    // Confirming without a choice changes nothing. Otherwise the first chosen element is used.
    if (choisis.empty()) return;
    ModifierLettreTypeLignesPublipostage(lignes, choisis.front());
    ReecrireEtRepeindre();
}

void TListePublipostage::ModifierEcheanceLignesSelectionnees() {
    if (Consultation()) return;
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    TRect r;
    ListePublipostage->RectangleCellule(0, 0, r);
    const QPoint coin = ListePublipostage->Liste->Client()->mapToGlobal(QPoint(r.Right, r.Top));
    // The rows may hold different dates, so the chooser starts from today and not from one of
    // them.
    TDateTime date = Aujourdhui();
    if (!ChoisirDate(TraduireCle("EcnAffPublipostageChoixEcheance"), {coin.x(), coin.y()}, date, Aujourdhui(), 0, 2)) return;
    ModifierEcheanceLignesPublipostage(lignes, date);
    ReecrireEtRepeindre();
}

void TListePublipostage::ModifierSMSTypeLignesSelectionnees() {
    if (Consultation()) return;
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    if (!SelectionnerSMSType(ListePublipostage)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    ModifierSMSTypeLignesPublipostage(lignes, choisis.front());
    ReecrireEtRepeindre();
}

// ---- cell actions ---------------------------------------------------------------------------------

void TListePublipostage::ModifierCelluleReglee(int row) {
        // A grid row minus 1 is a table position, because of the two title rows: row 2 is position
        // 1. The other cell actions convert the same way.
        if (BasculerRegleePublipostage(uint32_t(row - 1))) ReecrireEtRepeindre();
}

void TListePublipostage::ModifierCelluleEcheance(int row) {
    const uint32_t position = uint32_t(row - 1);
    if (!PublipostageAllerALaLigne(position) || LignePublipostageCourante().Evenement == 0) return;
    // Taken before the chooser opens, while the table is known to stand on this row.
    const double echeance = LignePublipostageCourante().Echeance;
    TRect r;
    // grid columns count from 0, shown positions from 1
    ListePublipostage->RectangleCellule(
        ListePublipostage->LirePositionAfficheeColonne(ListePublipostage->LireNumeroColonne("ColEcheance")) - 1, row, r);
    const QPoint coin = ListePublipostage->Liste->Client()->mapToGlobal(QPoint(r.Right, r.Top));
    double date = 0;
    if (!ChoisirEcheancePublipostage(coin, echeance, date)) return;
    // Goes through the command for several rows with a list of one, so the row and its event are
    // updated together.
    ModifierEcheanceLignesPublipostage({position}, date);
    ReecrireEtRepeindre();
}

bool ChoisirEcheancePublipostage(const QPoint& coin, double echeance, double& date) {
    // Values from 2 up are real days; 0 and 1 are the special values and start the chooser at
    // today. With today at 45000, a date of 45010 is kept, 44990 is raised to 45000, and 1 gives
    // 45000.
    TDateTime choisie = echeance >= 2 ? std::max(echeance, Aujourdhui()) : Aujourdhui();
    // On cancel the caller's date is left untouched.
    if (!ChoisirDate(TraduireCle("EcnAffPublipostageChoixEcheance"), {coin.x(), coin.y()}, choisie, Aujourdhui(), 0, 2)) return false;
    date = choisie;
    return true;
}

// Offers just the categories allowed for this row's kind, unlike the command on the selection. The
// position is kept across the dialog and passed on, so the change does not depend on where the
// current row stands afterwards.
void TListePublipostage::ModifierCelluleLettreType(int row) {
    const uint32_t position = uint32_t(row - 1);
    if (!PublipostageAllerALaLigne(position) || LignePublipostageCourante().Evenement == 0) return;
    const uint8_t genre = LignePublipostageCourante().Genre;
    if (!SelectionnerLettreType(ListePublipostage, CategoriesLettresPublipostage(ModePublipostage, genre))) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    ModifierLettreTypeLignesPublipostage({position}, choisis.front());
    ActualiserListePublipostage();
}

void TListePublipostage::ModifierCelluleSMSType(int row) {
    const uint32_t position = uint32_t(row - 1);
    if (!PublipostageAllerALaLigne(position)) return;
    // A copy, so the two tests below read one consistent row.
    const TLignePublipostage l = LignePublipostageCourante();
    if (l.Evenement == 0 || !l.SMSAutorise) return;
    if (!SelectionnerSMSType(ListePublipostage)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    if (choisis.empty()) return;
    ModifierSMSTypeLignesPublipostage({position}, choisis.front());
    ActualiserListePublipostage();
}

// The information window beside a cell of the row: modal, at the cell's bottom left.
int TListePublipostage::OuvrirInfosLigne(int row, const char* colonne, int genreInfos) {
    // The caller has to place the table on the row first. The event is described from this copy,
    // and the window's result is handed back for the caller to act on.
    const TLignePublipostage l = LignePublipostageCourante();
    TRect r;
    ListePublipostage->RectangleCellule(
        ListePublipostage->LirePositionAfficheeColonne(ListePublipostage->LireNumeroColonne(colonne)) - 1, row, r);
    const QPoint coin = ListePublipostage->Liste->Client()->mapToGlobal(QPoint(r.Left, r.Bottom + 1));
    ObjetInfosDiverses objet;
    objet.GenreFait = l.Genre;
    objet.Fait = l.Evenement;
    objet.ModePublipostage = ModePublipostage;
    return AfficherListeInfoDiverses(genreInfos, objet, coin.x(), 0, nullptr, true, "", coin.y());
}

// Opens the follow-ups of the row, unless it has none. Mode 3 has another follow-up column and
// asks for another kind of information, so both depend on the mode.
void TListePublipostage::OuvrirSuivisLigne(int row) {
    const uint32_t position = uint32_t(row - 1);
    if (!PublipostageAllerALaLigne(position) || LignePublipostageCourante().NombreSuivis == 0) return;
    const char* colonne = ModePublipostage == 3 ? "ColEnvoyeLe" : "ColEnvoye";
    int resultat = 0;
    {
        // Protects the current row while the modal window is open. The block closes before the
        // rebuild below, so no old position is restored over a refilled table.
        GardeLignes garde;
        resultat = OuvrirInfosLigne(row, colonne, ModePublipostage == 3 ? kInfosMessagesEnvoyes : kInfosCourriersEnvoyes);
    }
    // a follow-up deleted in the window
    if (resultat == 1) ActualiserListePublipostage();
}

void TListePublipostage::OuvrirDetailAbsenceLigne(int row) {
    const uint32_t position = uint32_t(row - 1);
    // a pupil's header row has no absence to detail
    if (!PublipostageAllerALaLigne(position) || LignePublipostageCourante().Genre != kGenrePublipostageAbsence ||
        LignePublipostageCourante().Evenement == 0)
        return;
    // Declared after the checks: the table is put back on this row once the window closes.
    GardeLignes garde;
    OuvrirInfosLigne(row, "ColMotifAbsence", kInfosDetailAbsence);
}

// ---- pop-up ------------------------------------------------------------------------------------------

void TListePublipostage::RemplirPopUpMultiSelection(int genre) {
    // The order has to match the cases of ClickerPopUpMultiSelection, since the index becomes the
    // last digit of the tag.
    static const char* const kCles[5] = {"EcnAffPublipostageCocherLignesUrgentes", "EcnAffPublipostageCocherLignesSel",
                                         "EcnAffPublipostageCocherLignesExtraites", "EcnAffPublipostageDeCocherLignesSel",
                                         "EcnAffPublipostageDeCocherLignesExtraites"};
    // Clearing the menu also deletes the actions it owns, with their connections, so filling it
    // again does not pile up handlers.
    PopUpMultiSelection->clear();
    for (int i = 0; i < 5; ++i) {
        QAction* a = PopUpMultiSelection->addAction(win::ToQString(TraduireCle(kCles[i])));
        // Tens give the kind of tick, 0 for letters and 1 for SMS, and units give the command: 10
        // * 1 + 3 = 13 unticks the SMS of the selected rows.
        const int tag = 10 * genre + i;
        a->setData(tag);
        QObject::connect(a, &QAction::triggered, this, [this, tag] { ClickerPopUpMultiSelection(tag); });
    }
}

void TListePublipostage::AfficherPopUp(int x, int y, int genre) {
    RemplirPopUpMultiSelection(genre);
    // Returns at once without waiting for a choice; the command arrives later through the
    // triggered signal.
    PopUpMultiSelection->popup(QPoint(x, y));
}

void TListePublipostage::ClickerPopUpMultiSelection(int tag) {
    // Keeps out tags beyond the two groups. Values 5 to 9 pass this test and end in the default
    // case, which does nothing.
    if (tag < 0 || tag > 14) return;
    const bool sms = tag >= 10;
    switch (tag % 10) {
    case 0: return CocherLignesUrgentes(true, sms);
    case 1: return CocherLignesSelectionnees(true, sms);
    case 2: return CocherToutesLesLignes(true, sms);
    case 3: return CocherLignesSelectionnees(false, sms);
    case 4: return CocherToutesLesLignes(false, sms);
    default: return;
    }
}

// Opens the letter menu, kind 0, under the mouse. The height is worked out as in PointDuPopUp but
// starts from the panel's corner instead of the grid's.
void TListePublipostage::BtnAfficherPopUpClick() {
    if (Consultation()) return;
    const QPoint origine = mapToGlobal(QPoint(0, 0));
    AfficherPopUp(QCursor::pos().x() + 3, origine.y() + 3 * ListePublipostage->Liste->DefaultRowHeight() + 4, 0);
}

// ---- list events ----------------------------------------------------------------------------------

void TListePublipostage::ListePublipostageSurTrierColonnes() {
    TVyxSortedStringList* L = ListePublipostage;
    // A reference on purpose: the assignments below store the user's sort for this mode, and
    // Reconstruire reads it again.
    PaireTriPublipostage& paire = TriDuModePublipostage(ModePublipostage);
    // Names are cut to 30 characters before they are stored.
    paire.Primaire = L->LireColonneTri(1).substr(0, 30);
    paire.Secondaire = L->LireColonneTri(2).substr(0, 30);
    const auto declaree = [L](const std::string& n) { return L->LireNumeroColonne(n) >= 0 ? n : std::string(); };
    PublipostageTrier(declaree(paire.Primaire), declaree(paire.Secondaire));
    L->Invalidate();
    // Sorting moved the rows, so the selection has to be found again by event.
    ReselectionnerLignesPublipostage();
}

// Records the events behind the new selection so that it can survive a sort or a refill, then
// tells the owner. Mode 4 records nothing and leaves the remembered events as they are.
void TListePublipostage::ListePublipostageSurSelection() {
    const bool mode4 = ModePublipostage == 4;
    if (!mode4)
        for (LongSet& s : EvenementsSelectionnes) LongSetVider(s);
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    for (uint32_t p : lignes) {
        if (!PublipostageAllerALaLigne(p)) continue;
        const TLignePublipostage& l = LignePublipostageCourante();
        if (!mode4 && l.Genre <= kGenrePublipostageRepas) LongSetAjouter(l.Evenement, EvenementsSelectionnes[l.Genre]);
    }
    // The loop left the table on the last row it reached, so it is moved to the topmost selected
    // one, which becomes the current row for what follows. No guard is used here because the move
    // is meant to last.
    if (!lignes.empty()) PublipostageAllerALaLigne(lignes.front());
    if (SurSelectionChangee) SurSelectionChangee();
}

// Handles clicks in the two tick columns: on the second title row it opens the menu, on a data row
// it flips a tick. Clicks in other columns, outside the cells or below the drawn rows do nothing.
void TListePublipostage::ListePublipostageMouseUp(int x, int y) {
    if (Consultation()) return;
    TVyxSortedStringList* L = ListePublipostage;
    TInfosDessin i;
    L->CalculerInfosDessin(i);
    const TListCoord c = L->CalculerCelluleDuPoint(x, y, i);
    if (c.X < 0 || c.Y < 0 || y >= i.EtendueY) return;
    // The cell counts columns from 0 and the list counts shown columns from 1.
    const std::string colonne = L->LireNomColonneAffichee(c.X + 1);
    const bool sms = colonne == "ColSelectionneSMS";
    if (!sms && colonne != "ColSelectionne") return;
    if (c.Y == 1) {
        const QPoint ecran = L->Liste->Client()->mapToGlobal(QPoint(x, y));
        const vcl::TPoint p = PointDuPopUp(ecran.x());
        return AfficherPopUp(p.X, p.Y, sms ? 1 : 0);
    }
    // The upper title row is left: it has no action.
    if (c.Y < 2) return;
    const std::vector<uint32_t> lignes = LignesSelectionnees();
    if (lignes.empty()) return;
    // the current row: the first selected, where a plain click left the clicked row alone
    if (!BasculerCochePublipostage(lignes.front(), sms)) return;
    L->Invalidate();
    // Flipping a tick changes how many letters or SMS are to be sent, so the owner's counters are
    // refreshed along with the list.
    Compteurs();
}

// Shows the hand where a click does something, and sets the default cursor again elsewhere.
void TListePublipostage::ListePublipostageMouseMove(int x, int y) {
    TVyxSortedStringList* L = ListePublipostage;
    TInfosDessin i;
    L->CalculerInfosDessin(i);
    const TListCoord c = L->CalculerCelluleDuPoint(x, y, i);
    TCursor curseur = crDefault;
    if (c.X >= 0 && c.Y == 1 && y < i.EtendueY) {
        const std::string colonne = L->LireNomColonneAffichee(c.X + 1);
        if (colonne == "ColSelectionne" || colonne == "ColSelectionneSMS") curseur = crHandPoint;
    } else if (c.X > 0 && c.Y >= 2 && y < i.EtendueY) {
        // the cells that open a window: an absence's reason, the follow-ups made
        const std::string colonne = L->LireNomColonneAffichee(c.X + 1);
        // Moving the mouse must not change the current row, so the look at the hovered row is
        // undone when this branch ends.
        GardeLignes garde;
        // The grid row minus 1 is the position: row 2 is position 1.
        if (PublipostageAllerALaLigne(uint32_t(c.Y - 1))) {
            const TLignePublipostage& l = LignePublipostageCourante();
            // Reads the category of the last letter sent, or -1 when there is none. It is a
            // function so that the record is read just for cells of the follow-up column that have
            // follow-ups, not on each mouse move.
            const auto categorie = [&] {
                const auto t = l.ModeleDernierSuivi ? LireEnregistrement<LettreType>(UniteLettresTypes(), l.ModeleDernierSuivi) : std::nullopt;
                return t ? int(t->Categorie) : -1;
            };
            if (colonne == "ColMotifAbsence" && l.Genre == kGenrePublipostageAbsence) curseur = crHandPoint;
            // Categories 14 to 16 are those of mode 3 in CategoriesLettresPublipostage and get no
            // hand. The -1 of a missing letter is below 14, so the hand is shown.
            if (colonne == "ColEnvoye" && l.NombreSuivis > 0 && (categorie() < 14 || categorie() > 16)) curseur = crHandPoint;
        }
    }
    L->Liste->SetCursor(curseur);
}

// Prepares the remembered selection. Call it before the list is used, because the selection
// handler empties and fills these sets.
void InitialiserListePublipostage() {
    for (LongSet& s : EvenementsSelectionnes) LongSetInitialiser(s);
}

// Counterpart of InitialiserListePublipostage, to be called once the list no longer reports
// selections: its handlers still write to these sets.
void FinaliserListePublipostage() {
    for (LongSet& s : EvenementsSelectionnes) LongSetLiberer(s);
}

} // namespace tvl
