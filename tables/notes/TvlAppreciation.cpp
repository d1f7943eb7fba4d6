/*
 * Keeps the appraisals of a school base: one record per pupil, class, service, period and kind,
 * read from several disk layouts, searched by key, walked, edited and repaired after a load.
 * Searches and walks fill the key fields of the table's single current-record buffer and leave the
 * result under its cursor, so most functions act on the current record or on the current pupil,
 * service, period or class of the neighbouring tables. Edits go through the unit's create, modify
 * and delete commands. InitialiserAppreciations has to run first; without a table the queries and
 * edits answer empty or do nothing.
 */
#include "tables/notes/TvlAppreciation.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Raised by FusionnerLuAppreciation for each record it creates or deletes while merging a
// teacher's file, and set back to 0 by InitialiserAppreciations. Text changes to an existing
// record are not counted.
uint32_t AppreciationsCreeesParTransfert = 0, AppreciationsSupprimeesParTransfert = 0;

namespace {

constexpr int kNumeroTableAppreciation = 50;
// Index 6 is the file key index named in DescriptionAppreciations; DefinirIndexAppreciation sets
// up the other five. Renumbering one means changing the description's index count and the searches
// that name it.
constexpr uint32_t kIndexCleAppreciation = 2, kIndexServiceAppreciation = 3, kIndexEleveServiceAppreciation = 4, kIndexPeriodeAppreciation = 5, kIndexFichierAppreciation = 6,
                   kIndexClasseAppreciation = 7;
constexpr const char* kTagAppreciation = ".APS";

// Null before InitialiserAppreciations and after FinaliserAppreciations, which is why the
// functions below test T_Appreciation first.
std::unique_ptr<TUniteTable> UniteAppreciation;
// The decoders use these to turn the idents stored on disk into record numbers, and the coder to
// go the other way. In memory an appraisal holds record numbers, never idents.
TableVoisine ElevesAppreciation_, ClassesAppreciation_, ServicesAppreciation_, Periodes_;

TTableStockage* T_Appreciation() { return UniteAppreciation ? UniteAppreciation->Table() : nullptr; }
// Dereferences the unit without a test, so the caller must have checked T_Appreciation. The
// reference is to the live buffer: a search or a cursor move changes what it shows, hence the
// copies taken before edits.
Appreciation& C_Appreciation() { return Courant<Appreciation>(*UniteAppreciation); }
uint32_t NumeroAppreciation() { return T_Appreciation() ? StockageNumeroRecordCourant(T_Appreciation()) : 0; }
uint32_t CourantDe(TUniteTable& u) { return u.Table() ? StockageNumeroRecordCourant(u.Table()) : 0; }
double PremiereDate() { return PremiereDateAnneeRelations(); }

// The text field of kind 8 holds the code in its length byte, nothing after it.
void EcrireTexte(Appreciation& r, const std::string& texte) {
    // Genre must be set in r before this call, because it decides how the text is stored. For
    // example "+" in kind 8 becomes kEvolutionPlus in the length byte, while in another kind it is
    // a one-character text.
    if (r.Genre == kGenreEvolution) {
        std::memset(&r.Texte, 0, sizeof r.Texte);
        r.Texte.Longueur = EvolutionDepuisTexte(texte);
    } else {
        // Cut to 255 characters, the longest text whose length fits in the one length byte.
        r.Texte.Affecter(texte.substr(0, 255));
    }
}

// ---------------------------------------------------------------- disk layouts

void DecoderTexte(const uint8_t* d, Appreciation& r) {
    // Relies on r.Genre, so each decoder reads the kind before it calls this. With the kind still
    // unset, an evolution code would be taken for a text length.
    if (r.Genre == kGenreEvolution) {
        std::memset(&r.Texte, 0, sizeof r.Texte);
        r.Texte.Longueur = d[0];
    } else {
        r.Texte.Lire(d);
    }
}

// Files older than 1.0.5.0 name the period by its category and rank.
uint32_t PeriodeDeCategorie(uint8_t categorie, uint8_t rang) {
    // The base's own periods are asked first, by Genre and Rang. The fixed numbers below serve
    // when the table is absent or holds no match: category 1 with ranks 0 to 2 gives 1 to 3,
    // category 2 with ranks 0 and 1 gives 4 and 5, category 3 gives 6. 0 means no period, and
    // InsererLuAppreciation then drops the record.
    if (UnitePeriodes().Table()) {
        uint32_t trouvee = 0;
        UnitePeriodes().Parcourir(1, [&] {
            if (PeriodeCourante().Genre == categorie && PeriodeCourante().Rang == rang) trouvee = CourantDe(UnitePeriodes());
            return trouvee != 0;
        });
        if (trouvee) return trouvee;
    }
    switch (categorie) {
    case 1: return rang <= 2 ? 1u + rang : 0u;
    case 2: return rang <= 1 ? 4u + rang : 0u;
    case 3: return 6;
    default: return UnitePeriodes().Table() && UnitePeriodes().Compter() > 6 ? 7u : 0u;
    }
}

// This layout has no class; InsererLuAppreciation works it out afterwards from the pupil. The
// period takes just two bytes here, category then rank, so the text starts at 22.
bool DecoderCategorie(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Appreciation*>(m);
    r.Ident = LireU32(d);
    r.Supprime = d[4];
    r.Eleve = NumeroDepuisIdentLu(ElevesAppreciation_, LireU32(d + 8));
    r.Service = NumeroDepuisIdentLu(ServicesAppreciation_, LireU32(d + 12));
    r.Genre = static_cast<int32_t>(LireU32(d + 16));
    r.Periode = PeriodeDeCategorie(d[20], d[21]);
    DecoderTexte(d + 22, r);
    return true;
}

// The period is now a 4-byte ident placed before the kind, which moves the text to 24. The class
// is still absent.
bool DecoderSansClasse(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Appreciation*>(m);
    r.Ident = LireU32(d);
    r.Supprime = d[4];
    r.Eleve = NumeroDepuisIdentLu(ElevesAppreciation_, LireU32(d + 8));
    r.Service = NumeroDepuisIdentLu(ServicesAppreciation_, LireU32(d + 12));
    r.Periode = NumeroDepuisIdentLu(Periodes_, LireU32(d + 16));
    r.Genre = static_cast<int32_t>(LireU32(d + 20));
    DecoderTexte(d + 24, r);
    return true;
}

// The class ident at 12 pushes the service, period, kind and text four bytes further than in the
// layout before. CoderAppreciation writes these same offsets, so the two must change together.
bool DecoderAppreciation(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Appreciation*>(m);
    r.Ident = LireU32(d);
    r.Supprime = d[4];
    r.Eleve = NumeroDepuisIdentLu(ElevesAppreciation_, LireU32(d + 8));
    r.Classe = NumeroDepuisIdentLu(ClassesAppreciation_, LireU32(d + 12));
    r.Service = NumeroDepuisIdentLu(ServicesAppreciation_, LireU32(d + 16));
    r.Periode = NumeroDepuisIdentLu(Periodes_, LireU32(d + 20));
    r.Genre = static_cast<int32_t>(LireU32(d + 24));
    DecoderTexte(d + 28, r);
    return true;
}

void CoderAppreciation(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Appreciation*>(m);
    // Clears the bytes that no field fills: 5 to 7, and for kind 8 everything after the code at
    // 28.
    std::memset(d, 0, kTailleAppreciation);
    EcrireU32(r.Ident, d);
    d[4] = r.Supprime;
    EcrireU32(IdentPourDisque(ElevesAppreciation_, r.Eleve), d + 8);
    EcrireU32(IdentPourDisque(ClassesAppreciation_, r.Classe), d + 12);
    EcrireU32(IdentPourDisque(ServicesAppreciation_, r.Service), d + 16);
    EcrireU32(IdentPourDisque(Periodes_, r.Periode), d + 20);
    EcrireU32(static_cast<uint32_t>(r.Genre), d + 24);
    if (r.Genre == kGenreEvolution)
        d[28] = r.Texte.Longueur;
    else
        r.Texte.Ecrire(d + 28);
}

// The key parts point into the table's current-record buffer. That is why a search is prepared by
// assigning the fields of C_Appreciation, and why the size and comparer of a part must match its
// field.
void DefinirIndexAppreciation(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Appreciation>(t);
    StockageDefinirIndex(t, kIndexCleAppreciation, 6, true);
    StockageDefinirPartieCle(t, kIndexCleAppreciation, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCleAppreciation, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciation, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciation, 4, &b.Service, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciation, 5, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexCleAppreciation, 6, &b.Genre, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexServiceAppreciation, 1, false);
    StockageDefinirPartieCle(t, kIndexServiceAppreciation, 1, &b.Service, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexEleveServiceAppreciation, 2, false);
    StockageDefinirPartieCle(t, kIndexEleveServiceAppreciation, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexEleveServiceAppreciation, 2, &b.Service, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexPeriodeAppreciation, 1, false);
    StockageDefinirPartieCle(t, kIndexPeriodeAppreciation, 1, &b.Periode, 4, ComparerCardinal);
    // Neither pupil nor service is part of this key, so AppreciationColonneExiste can ask whether
    // a class has any appraisal of a kind in a period with one search.
    StockageDefinirIndex(t, kIndexClasseAppreciation, 4, false);
    StockageDefinirPartieCle(t, kIndexClasseAppreciation, 1, &b.Supprime, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexClasseAppreciation, 2, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexClasseAppreciation, 3, &b.Periode, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexClasseAppreciation, 4, &b.Genre, 4, ComparerCardinal);
}

// Index 2 with Supprime 0; the cursor on the record when exact.
bool ChercherCleAppreciation(uint32_t eleve, uint32_t classe, uint32_t service, uint32_t periode, int32_t genre) {
    // The six key fields are overwritten in the live buffer, even when nothing is found. A caller
    // that still needs the former current record must copy it or save the position first.
    if (!T_Appreciation()) return false;
    Appreciation& b = C_Appreciation();
    b.Supprime = 0;
    b.Eleve = eleve;
    b.Classe = classe;
    b.Service = service;
    b.Periode = periode;
    b.Genre = genre;
    return UniteAppreciation->Chercher(kIndexCleAppreciation);
}

// ---------------------------------------------------------------- reading a teacher's file

void FusionnerLuAppreciation(Appreciation lu, uint32_t identFichier) {
    uint32_t position = 0;
    // For a class listed in ClassesARealigner the period is adapted to the class's scheme first,
    // so that the closure test and the key search below work on the period that will be written.
    if (lu.Classe && LongSetChercherSansTri(lu.Classe, ClassesARealigner, position)) AdapterPeriodeAuGenreClasse(lu.Periode, lu.Classe);
    const uint32_t professeur = ProfesseurConnecte;
    // An appraisal in another teacher's service is dropped unless the connected teacher holds the
    // appraisal right. General appraisals, with service 0, pass here and are tested two lines
    // further down.
    if (lu.Service && !ServiceEstDuProfesseurDe(lu.Service, professeur) && !AutorisationProfDroitAppreciation(professeur)) return;
    if (TesterClotureAppreciationsPeriodeClasse(lu.Periode, lu.Classe)) return;
    if (!lu.Service && !AutorisationProfSaisirAppreciationsGenerales(professeur, false)) return;
    // Records which ident of this base answers to the file's ident. It is called after a change or
    // a creation, not for a dropped or deleted record.
    const auto correspondre = [identFichier](uint32_t ident) {
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableAppreciation, identFichier, ident);
    };
    // In kind 8 the length byte is the code itself, so it is kept apart from the text and is the
    // value used for that kind.
    const uint8_t code = lu.Texte.Longueur;
    const std::string texte = lu.Texte.Texte();
    // The match is made on pupil, class, service, period and kind, not on the ident, which may
    // differ between the file and this base. On a match just the text or the code is taken over.
    if (ChercherCleAppreciation(lu.Eleve, lu.Classe, lu.Service, lu.Periode, lu.Genre)) {
        if (lu.Supprime) {
            SupprimerAppreciation();
            ++AppreciationsSupprimeesParTransfert;
            return;
        }
        const uint32_t ident = C_Appreciation().Ident;
        if (lu.Genre == kGenreEvolution)
            ModifierEvolutionAppreciation(code);
        else
            ModifierIntituleAppreciation(texte);
        correspondre(ident);
        return;
    }
    // A deletion that finds no matching record has nothing to do; going on would create the very
    // record the file says was removed.
    if (lu.Supprime) return;
    std::string contenu = texte;
    // CreerAppreciation takes text, so the code goes out as its sign and EcrireTexte turns it back
    // into the code.
    if (lu.Genre == kGenreEvolution) EvolutionEnTexte(code, contenu);
    if (CreerAppreciation(lu.Eleve, lu.Classe, lu.Service, lu.Genre, lu.Periode, contenu)) {
        correspondre(C_Appreciation().Ident);
        ++AppreciationsCreeesParTransfert;
    }
}

void InsererLuAppreciation(void* m, uint32_t identFichier) {
    Appreciation lu = *static_cast<const Appreciation*>(m);
    if (EstVersionFichierAnterieure(2, 0, 0, 0)) lu.Classe = lu.Eleve ? LireClasseEleveALaDate(lu.Eleve, PremiereDate()) : 0;
    // Without its period, or without its pupil in a service outside a class appraisal, it means nothing.
    if (lu.Periode == 0 || (lu.Eleve == 0 && lu.Service != 0 && lu.Genre != kGenreClasse)) return;
    // Records marked as deleted are kept in transfer mode, where they carry a deletion to merge,
    // and in teacher mode. Elsewhere they are left out on loading.
    if (lu.Supprime && !ModeTransfert && !ModeEnseignant()) return;
    if (ModeTransfert) return FusionnerLuAppreciation(lu, identFichier);
    // The plain load puts the whole image in the buffer and adds it directly, without
    // CreerAppreciation, so the ident read from the file is kept.
    std::memcpy(UniteAppreciation->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(T_Appreciation());
    // Keeps the ident counter at or above the highest ident loaded: with the counter at 120, a
    // record of ident 135 raises it to 135, and one of ident 90 leaves it alone.
    if (StockageStatut == 1 && UniteAppreciation->Compteur() < lu.Ident) UniteAppreciation->Compteur() = lu.Ident;
    VerifierChargementBase(kTagAppreciation);
}

// ---------------------------------------------------------------- walks

// From the key put in the buffer by `cle`, while `garder` holds.
template <class Cle, class Garder>
bool ParcourirAppreciation(uint32_t index, Cle cle, Garder garder, RappelAppreciation rappel, void* donnees) {
    if (!T_Appreciation()) return false;
    // The position is saved before `cle` writes into the buffer, so that the caller gets its own
    // record back when the walk ends. The callback stops the walk by answering True, and that
    // answer is what the function returns.
    TPositionSauvee position(T_Appreciation());
    cle(C_Appreciation());
    return ParcourirIndex(T_Appreciation(), index, true, false, garder, [] { return true; }, [&] { return rappel(donnees); });
}

uint32_t ServiceCourant_() { return CourantDe(UniteServices()); }
uint32_t EleveCourantAppreciation_() { return CourantDe(UniteEleves()); }

// A tolerance in tenths of a point as a mark value.
TNote Tolerance(uint32_t classe, uint32_t periode) {
    // The whole points and the remainder are passed separately, the remainder in hundredths: 15
    // tenths give 15 / 10 = 1 and 5 * 10 = 50, that is 1.50.
    const uint32_t dixiemes = NotesDonnees.ToleranceEvolutionDixiemes(classe, periode);
    TNote t = 0;
    NoteComposer(dixiemes / 10, (dixiemes % 10) * 10, t);
    return t;
}

// A difference equal to the tolerance still counts as equal. With p at 12.50 and t at 1.00, an
// average of 11.00 gives 12.00 < 12.50, a minus, while 11.50 gives 12.50, which is not below, so
// the sign is equal.
uint8_t ComparerAuPrecedent(TNote a, TNote p, TNote t) {
    if (NoteAdditionner(a, t) < p) return kEvolutionMoins;
    if (NoteAdditionner(p, t) < a) return kEvolutionPlus;
    return kEvolutionEgal;
}

double Signee(TNote n) { return NoteEstNumerique(n) ? NoteSigneeEnReel(n) : 0.0; }

// Compares the pupil's lead over the class now (m) with the lead in the previous period (h), not
// the averages themselves. From 12 against 11 to 13.5 against 11.5, h is 1 and m is 2; with a
// tolerance of 0.5, 2 > 1.5 gives a plus. A pupil who rises just as much as the class stays equal.
uint8_t ComparerALaClasse(TNote a, TNote k, TNote p, TNote c, TNote t) {
    const double h = Signee(p) - Signee(c), m = Signee(a) - Signee(k), tol = NoteEnReel(t);
    if (m + tol < h) return kEvolutionMoins;
    if (m > h + tol) return kEvolutionPlus;
    return kEvolutionEgal;
}

// The periods whose number less one is the period before them: 2 and 3 follow 1 and 2, and 5
// follows 4. Period 4 is left out because 3 belongs to another series, so the callers may use
// periode - 1 after this test.
bool PeriodeAvecPrecedente(uint32_t p) { return p == 2 || p == 3 || p == 5; }

// Reads the code stored for the current pupil, 0 when there is none. It leaves the appraisal
// cursor moved, as no position is saved.
uint8_t CodeEvolution(uint32_t service, uint32_t classe, uint32_t periode) {
    if (!AppreciationTrouver(service, EleveCourantAppreciation_(), kGenreEvolution, classe, periode)) return 0;
    return C_Appreciation().Texte.Longueur;
}

} // namespace

// ---------------------------------------------------------------- the family

DescriptionTable DescriptionAppreciations() {
    DescriptionTable d;
    DecrireEnregistrement<Appreciation>(d);
    d.Tag = kTagAppreciation;
    d.NumeroTable = kNumeroTableAppreciation;
    d.EmplacementCompteur = 47;
    d.OctetCommande = 0x39;
    d.TailleDisque = kTailleAppreciation;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleAppreciationAncienne, DecoderCategorie},
                      {{1, 0, 5, 0}, kTailleAppreciationAncienne, DecoderSansClasse},
                      {{2, 0, 0, 0}, kTailleAppreciation, DecoderAppreciation}};
    d.Coder = CoderAppreciation;
    d.NombreIndex = 7;
    d.DefinirIndex = DefinirIndexAppreciation;
    d.IndexCleFichier = kIndexFichierAppreciation;
    d.InsererLu = InsererLuAppreciation;
    return d;
}

// Zeroes the text's bytes too, so a new image holds nothing left from earlier use, and Supprime
// starts at 0 as the key searches expect.
void AppreciationInitialiserBuffer(Appreciation& r) { std::memset(&r, 0, sizeof r); }
TVL_DEFINIR_UNITE(Appreciation, Appreciations, AppreciationCourante, *UniteAppreciation)

void AppreciationsDeclarerReseau() { UniteAppreciation->DeclarerTable(); }
uint32_t AppreciationsNombre() { return T_Appreciation() ? UniteAppreciation->Compter() : 0; }
uint32_t AppreciationsTailleFlux(uint32_t nombre) { return nombre * kTailleAppreciation; }
void AppreciationsSauver(FluxBase& flux, const std::vector<uint32_t>* idents) { UniteAppreciation->Enregistrer(flux, idents); }
void AppreciationsRecalerCompteurIdent() {
    if (T_Appreciation()) UniteAppreciation->AjusterDernierIdent();
}

// ---------------------------------------------------------------- search and queries

bool AppreciationsTrouverParCle(uint32_t cle) { return T_Appreciation() && UniteAppreciation->TrouverParCleFichier(cle); }

uint32_t AppreciationIdentDuRecord(uint32_t appreciation) {
    uint32_t ident = 0;
    if (T_Appreciation()) SurEnregistrement(*UniteAppreciation, appreciation, [&] { ident = C_Appreciation().Ident; });
    return ident;
}

// The arguments come in another order than in ChercherCleAppreciation, and as they are all
// integers a swapped pair compiles without a word. On success the cursor stays on the record,
// ready for the edit functions.
bool AppreciationTrouver(uint32_t service, uint32_t eleve, int32_t genre, uint32_t classe, uint32_t periode) {
    return ChercherCleAppreciation(eleve, classe, service, periode, genre);
}
bool AppreciationTrouverServiceCourant(int32_t genre, uint32_t eleve, uint32_t classe, uint32_t periode) {
    return AppreciationTrouver(ServiceCourant_(), eleve, genre, classe, periode);
}
// Service 0 marks a general appraisal, one that belongs to no subject service.
bool AppreciationGeneraleTrouver(uint32_t eleve, int32_t genre, uint32_t classe, uint32_t periode) {
    return AppreciationTrouver(0, eleve, genre, classe, periode);
}
bool AppreciationReleveTrouver(uint32_t eleve, uint32_t classe, uint32_t periode) {
    return AppreciationTrouver(ServiceCourant_(), eleve, kGenreReleve, classe, periode);
}
bool AppreciationReleveGeneraleTrouver(uint32_t classe, uint32_t periode) {
    return AppreciationTrouver(0, EleveCourantAppreciation_(), kGenreReleve, classe, periode);
}

bool AppreciationBulletinServiceExiste(uint32_t classe, uint32_t periode) {
    if (!T_Appreciation()) return false;
    TPositionSauvee position(T_Appreciation());
    const uint32_t eleve = EleveCourantAppreciation_(), service = ServiceCourant_();
    // The answer is judged from the status and the fields, not from the result of the search. The
    // kind is not among the fields compared, so a record found with the other key fields equal
    // counts whatever its kind.
    ChercherCleAppreciation(eleve, classe, service, periode, 1);
    if (StockageStatut <= 0) return false;
    const Appreciation& r = C_Appreciation();
    return r.Supprime == 0 && r.Eleve == eleve && r.Classe == classe && r.Service == service && r.Periode == periode;
}

bool AppreciationBulletinExiste(uint32_t classe, uint32_t periode) {
    // The service's own appraisal is enough. The sub-services are looked at when the service both
    // shows them and takes its appraisals through them.
    if (AppreciationBulletinServiceExiste(classe, periode)) return true;
    if (!UniteServices().Table() || ServiceCourant_() == 0) return false;
    const Service& s = ServiceCourant();
    if (!s.AfficherSousServices || !s.SaisieAppreciationSousServices) return false;
    struct ClassePeriode {
        uint32_t Classe, Periode;
    } cp{classe, periode};
    // Each sub-service walked becomes the current service, which is the one
    // AppreciationBulletinServiceExiste reads; class and period have to travel through the data
    // pointer.
    return ServiceParcourirSousServicesDansPeriode(
        [](void* c) {
            const auto& x = *static_cast<ClassePeriode*>(c);
            return AppreciationBulletinServiceExiste(x.Classe, x.Periode);
        },
        &cp, true, periode);
}

bool AppreciationColonneExiste(int32_t genre, uint32_t classe, uint32_t periode) {
    if (!T_Appreciation() || genre < 0) return false;
    // Writes into the live buffer and saves no position, so the cursor is not given back to the
    // caller's record.
    Appreciation& b = C_Appreciation();
    b.Supprime = 0;
    b.Classe = classe;
    b.Periode = periode;
    b.Genre = genre;
    return UniteAppreciation->Chercher(kIndexClasseAppreciation);
}

bool AppreciationEstValide(const Appreciation& image) {
    // Without a pupil, an appraisal is either a class appraisal or a general one. With a pupil, he
    // must not be archived and must have a class at some time in the 365 days from the first date
    // of the year.
    if (image.Eleve == 0) return image.Genre == kGenreClasse || image.Service == 0;
    bool valide = false;
    SurEnregistrement(UniteEleves(), image.Eleve, [&] { valide = !EleveCourant().Historique; });
    return valide && LireClasseEleveEntreDates(image.Eleve, PremiereDate(), PremiereDate() + 364) != 0;
}

// A text made of spaces alone counts as empty, and so does one of length 0. For kind 8 the code is
// tested instead, since its length byte says nothing about characters.
bool AppreciationEstVide() {
    if (C_Appreciation().Genre == kGenreEvolution) return C_Appreciation().Texte.Longueur == 0;
    const std::string t = C_Appreciation().Texte.Texte();
    return std::all_of(t.begin(), t.end(), [](char c) { return c == ' '; });
}

// Refuses no deletion at present. Both delete functions ask it, so a rule added here would apply
// to the cascades as well.
bool AppreciationNonSupprimable() { return false; }

void AppreciationTexteCourant(bool masquer, std::string& texte) {
    // The code of kind 8 is no text: its sign stands for it.
    if (C_Appreciation().Genre == kGenreEvolution)
        EvolutionEnTexte(C_Appreciation().Texte.Longueur, texte);
    else
        texte = C_Appreciation().Texte.Texte();
    // The mask keeps the length of the text, so an empty appraisal still shows as empty and an
    // evolution sign becomes a single star.
    if (masquer) texte.assign(texte.size(), '*');
}

uint8_t EvolutionDepuisTexte(const std::string& texte) {
    // Only the exact one-character signs are known: "+ " with a trailing space gives
    // kEvolutionAucune.
    if (texte == "+") return kEvolutionPlus;
    if (texte == "=") return kEvolutionEgal;
    if (texte == "-") return kEvolutionMoins;
    return kEvolutionAucune;
}

// The reverse of EvolutionDepuisTexte. A code outside the three signs gives an empty text, which
// converts back to kEvolutionAucune.
void EvolutionEnTexte(uint8_t code, std::string& texte) {
    switch (code) {
    case kEvolutionPlus: texte = "+"; break;
    case kEvolutionEgal: texte = "="; break;
    case kEvolutionMoins: texte = "-"; break;
    default: texte.clear(); break;
    }
}

// The caller passes the pupil's average a and the class's average k for the period. Mode 0 returns
// the sign stored by hand, mode 1 compares a with the pupil's previous average, mode 2 compares
// the lead over the class. 0 means no sign, the answer for a hidden column or an unknown mode.
uint8_t EvolutionService(uint32_t service, uint32_t classe, uint32_t periode, TNote a, TNote k, const ParametresEvolution& parametres) {
    if (!parametres.Affichee) return 0;
    if (parametres.Mode == 0) return CodeEvolution(service, classe, periode);
    if (parametres.Mode != 1 && parametres.Mode != 2) return 0;
    if (!PeriodeAvecPrecedente(periode)) return 0;
    const TNote t = Tolerance(classe, periode);
    const uint32_t precedente = periode - 1;
    if (parametres.Mode == 1) {
        if (!NoteEstNumerique(a)) return 0;
        const TNote p = NotesDonnees.MoyenneEleveService(EleveCourantAppreciation_(), service, precedente);
        return NoteEstNumerique(p) ? ComparerAuPrecedent(a, p, t) : 0;
    }
    if (!NoteEstNumerique(a) || !NoteEstNumerique(k)) return 0;
    const TNote p = NotesDonnees.MoyenneEleveService(EleveCourantAppreciation_(), service, precedente);
    const TNote c = NotesDonnees.MoyenneClasseService(classe, service, precedente);
    return NoteEstNumerique(c) ? ComparerALaClasse(a, k, p, c, t) : 0;
}

// Unlike EvolutionService, a mode other than 1 and 2 falls back on the stored sign, and the caller
// supplies the previous average p itself. The class's previous general average is read as that of
// service 0.
uint8_t EvolutionMoyenneGenerale(uint32_t classe, uint32_t periode, TNote a, TNote p, TNote k, uint8_t mode) {
    if (mode != 1 && mode != 2) return CodeEvolution(0, classe, periode);
    if (!PeriodeAvecPrecedente(periode)) return 0;
    const TNote t = Tolerance(classe, periode);
    if (mode == 1) return NoteEstNumerique(a) && NoteEstNumerique(p) ? ComparerAuPrecedent(a, p, t) : 0;
    if (!NoteEstNumerique(k)) return 0;
    const TNote c = NotesDonnees.MoyenneClasseService(classe, 0, periode - 1);
    return NoteEstNumerique(c) ? ComparerALaClasse(a, k, p, c, t) : 0;
}

uint32_t CompterAppreciationsProfesseur() {
    uint32_t n = 0;
    if (!T_Appreciation()) return 0;
    const uint32_t professeur = CourantDe(UniteProfesseurs());
    if (professeur == 0) return 0;
    ParcourirNumeros(T_Appreciation(), [&] {
        // General appraisals have service 0 and are not counted for the teacher.
        if (C_Appreciation().Service && ServiceEstDuProfesseurDe(C_Appreciation().Service, professeur)) ++n;
        return false;
    });
    return n;
}

void CompterAppreciationsParGenre(std::array<uint32_t, 7>& compteurs) {
    compteurs.fill(0);
    if (!T_Appreciation()) return;
    ParcourirNumeros(T_Appreciation(), [&] {
        const Appreciation& r = C_Appreciation();
        // A service takes precedence over the kind, so slot 0 holds every appraisal of a service.
        // The general ones are then split: slots 1 and 2 for kind 0 without and with a period, 3
        // for kinds 1 to 3, 4 for kinds 4 to 6, 5 for kind 7 and 6 for kind 8. A general appraisal
        // of a higher kind is counted nowhere.
        if (r.Service) ++compteurs[0];
        else if (r.Genre == 0) ++compteurs[r.Periode ? 2 : 1];
        else if (r.Genre >= 1 && r.Genre <= 3) ++compteurs[3];
        else if (r.Genre >= 4 && r.Genre <= 6) ++compteurs[4];
        else if (r.Genre == 7) ++compteurs[5];
        else if (r.Genre == 8) ++compteurs[6];
        return false;
    });
}

// ---------------------------------------------------------------- mutators

bool CreerAppreciation(uint32_t eleve, uint32_t classe, uint32_t service, int32_t genre, uint32_t periode, const std::string& texte) {
    if (!T_Appreciation()) return false;
    TCommandeEnCours cmd(CM_CREER_APPRECIATION);
    // The pupil, class, service and period cursors are given back on return, so callers in the
    // middle of a walk of those tables are not disturbed. The appraisal cursor is not saved:
    // callers read the new record through it.
    TPositionSauvee pe(UniteEleves().Table()), pc(UniteClasses().Table()), ps(UniteServices().Table()), pp(UnitePeriodes().Table());
    TCrochetTable crochet;
    // Adjusts the last ident before the unit gives one to the new record.
    AppreciationsRecalerCompteurIdent();
    Appreciation r;
    AppreciationInitialiserBuffer(r);
    r.Eleve = eleve;
    r.Classe = classe;
    r.Service = service;
    r.Periode = periode;
    r.Genre = genre;
    // Has to come after r.Genre is set, as the kind decides between text and code.
    EcrireTexte(r, texte);
    return UniteAppreciation->Creer(&r, CM_CREER_APPRECIATION, [eleve, classe] {
        // A pupil number of 0 is accepted, for class appraisals; the class has no such exemption.
        return (eleve == 0 || EnregistrementExiste(UniteEleves(), eleve)) && EnregistrementExiste(UniteClasses(), classe);
    });
}

// Replaces the whole current record, key fields included, so image should start as a copy of it.
// The write can be refused, and the repairs after a load act on that answer.
bool ModifierAppreciation(const Appreciation& image) {
    if (!T_Appreciation() || NumeroAppreciation() == 0) return false;
    return UniteAppreciation->Modifier(&image, CM_MODIFIER_APPRECIATION);
}

// Writes characters, so it is for kinds other than evolution; ModifierEvolutionAppreciation
// handles that one.
bool ModifierIntituleAppreciation(const std::string& texte) {
    if (!T_Appreciation() || NumeroAppreciation() == 0) return false;
    ShortString<255> s;
    s.Affecter(texte.substr(0, 255));
    return UniteAppreciation->ModifierChamp(CM_MODIFIER_INTITULE_APPRECIATION, offsetof(Appreciation, Texte), &s, sizeof s);
}

bool ModifierEvolutionAppreciation(uint8_t code) {
    if (!T_Appreciation() || NumeroAppreciation() == 0) return false;
    ShortString<255> s;
    // The whole field is written, so the characters after the code are cleared first to keep the
    // rule that nothing follows it.
    std::memset(&s, 0, sizeof s);
    s.Longueur = code;
    return UniteAppreciation->ModifierChamp(CM_MODIFIER_EVOLUTION_APPRECIATION, offsetof(Appreciation, Texte), &s, sizeof s);
}

// Deletes whatever record the cursor is on. The walk callbacks call it directly because the walk
// has just placed the cursor; SupprimerAppreciation adds the test for a current record and an
// enclosing command.
void DetruireAppreciation() {
    if (!T_Appreciation() || AppreciationNonSupprimable()) return;
    UniteAppreciation->Supprimer(CM_DETRUIRE_APPRECIATION);
}

void SupprimerAppreciation() {
    if (!T_Appreciation() || AppreciationNonSupprimable() || NumeroAppreciation() == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_APPRECIATION);
    DetruireAppreciation();
}

void SupprimerAppreciationsEleve(uint32_t eleve) {
    if (!T_Appreciation() || eleve == 0) return;
    TPositionSauvee pe(UniteEleves().Table());
    // EleveParcourirAppreciations takes its pupil from the pupil table's cursor, so that cursor is
    // moved first; pe puts it back afterwards.
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    EleveParcourirAppreciations(
        [](void*) {
            DetruireAppreciation();
            return false;
        },
        nullptr);
}

void SupprimerAppreciationsPeriode(uint32_t periode) {
    // The test on 0 matters: a walk on period 0 would match the appraisals that have no period and
    // delete them.
    if (!T_Appreciation() || periode == 0) return;
    ParcourirAppreciation(
        kIndexPeriodeAppreciation, [&](Appreciation& b) { b.Periode = periode; }, [&] { return C_Appreciation().Periode == periode; },
        [](void*) {
            DetruireAppreciation();
            return false;
        },
        nullptr);
}

bool PeriodeUtiliseeParAppreciations(uint32_t periode) {
    if (!T_Appreciation() || periode == 0) return false;
    // The callback answers True at once, so the walk ends on the first record found.
    return ParcourirAppreciation(
        kIndexPeriodeAppreciation, [&](Appreciation& b) { b.Periode = periode; }, [&] { return C_Appreciation().Periode == periode; },
        [](void*) { return true; }, nullptr);
}

// ---------------------------------------------------------------- walks

bool AppreciationsParcourir(RappelAppreciation rappel, void* donnees) {
    return T_Appreciation() && ParcourirNumeros(T_Appreciation(), [&] { return rappel(donnees); });
}

bool ServiceParcourirAppreciations(RappelAppreciation rappel, void* donnees) {
    // The number is taken once, before the walk, so a callback may move the service cursor. A
    // number of 0 would walk the general appraisals, not nothing.
    const uint32_t service = ServiceCourant_();
    return ParcourirAppreciation(
        kIndexServiceAppreciation, [&](Appreciation& b) { b.Service = service; }, [&] { return C_Appreciation().Service == service; }, rappel, donnees);
}

bool EleveParcourirAppreciations(RappelAppreciation rappel, void* donnees) {
    const uint32_t eleve = EleveCourantAppreciation_();
    return ParcourirAppreciation(
        kIndexEleveServiceAppreciation,
        [&](Appreciation& b) {
            b.Eleve = eleve;
            // Service 0 is the lowest key for the pupil, so the walk meets the general appraisals
            // first and then those of the services in record number order.
            b.Service = 0;
        },
        [&] { return C_Appreciation().Eleve == eleve; }, rappel, donnees);
}

bool EleveParcourirAppreciationsGenerales(RappelAppreciation rappel, void* donnees) {
    const uint32_t eleve = EleveCourantAppreciation_();
    return ParcourirAppreciation(
        kIndexEleveServiceAppreciation,
        [&](Appreciation& b) {
            b.Eleve = eleve;
            b.Service = 0;
        },
        [&] { return C_Appreciation().Eleve == eleve && C_Appreciation().Service == 0; }, rappel, donnees);
}

bool PeriodeParcourirAppreciations(RappelAppreciation rappel, void* donnees) {
    const uint32_t periode = CourantDe(UnitePeriodes());
    return ParcourirAppreciation(
        kIndexPeriodeAppreciation, [&](Appreciation& b) { b.Periode = periode; }, [&] { return C_Appreciation().Periode == periode; }, rappel, donnees);
}

bool ClasseParcourirAppreciationsClasse(RappelAppreciation rappel, void* donnees) {
    const uint32_t classe = CourantDe(UniteClasses());
    return ParcourirAppreciation(
        kIndexCleAppreciation,
        [&](Appreciation& b) {
            b.Supprime = 0;
            b.Eleve = 0;
            b.Classe = classe;
            b.Service = 0;
            // Starting at period 1, kind 1 passes over records without a period and kind 0 of
            // period 1. The end test looks at neither period nor kind, so all later ones of the
            // class are visited.
            b.Periode = 1;
            b.Genre = 1;
        },
        [&] { return C_Appreciation().Supprime == 0 && C_Appreciation().Eleve == 0 && C_Appreciation().Classe == classe && C_Appreciation().Service == 0; }, rappel, donnees);
}

// Several periods can land on the same one: under schema 2, both 1 and 2 become 4, and 3 becomes
// 5. Two appraisals of a pupil may then claim one key, which CorrigerClasseServicePeriode deals
// with. A schema other than 1 and 2 brings every period below 6 to 6.
uint32_t AppreciationConvertirPeriode(int schema, uint32_t periode) {
    switch (schema) {
    case 1:
        if (periode == 4 || periode == 6) return 1;
        if (periode == 5) return 2;
        return periode;
    case 2:
        if (periode == 1 || periode == 2 || periode == 6) return 4;
        if (periode == 3) return 5;
        return periode;
    default:
        return periode < 6 ? 6 : periode;
    }
}

// A walk callback on the current appraisal, with schema pointing to an int. Its mapping is not
// that of AppreciationConvertirPeriode: under schema 2, period 2 goes to 5 here instead of 4, so
// periods 1 and 2 stay apart. Under schema 3 just 1 and 4 move, to 6.
bool AppreciationConvertirPeriodeRythme(void* schema) {
    Appreciation image = C_Appreciation();
    switch (*static_cast<int*>(schema)) {
    case 1:
        if (image.Periode == 4 || image.Periode == 6) image.Periode = 1;
        else if (image.Periode == 5) image.Periode = 2;
        break;
    case 2:
        if (image.Periode == 1 || image.Periode == 6) image.Periode = 4;
        else if (image.Periode == 2) image.Periode = 5;
        break;
    case 3:
        if (image.Periode == 1 || image.Periode == 4) image.Periode = 6;
        break;
    default:
        break;
    }
    // Written only when the period has changed, which spares a command for each untouched record.
    // It answers False so that the walk goes on.
    if (image.Periode != C_Appreciation().Periode) ModifierAppreciation(image);
    return false;
}

// ---------------------------------------------------------------- after a load

namespace {

// The service of the same key in the class when the service has no class of its own.
uint32_t ServiceDeLaClasse(uint32_t service, uint32_t classe) {
    Service s{};
    // The service is returned as it is when it cannot be read, already has a class, or no class is
    // given.
    if (!SurEnregistrement(UniteServices(), service, [&] { s = ServiceCourant(); }) || s.Classe != 0 || classe == 0) return service;
    TPositionSauvee ps(UniteServices().Table());
    // Looks for the twin with the same main flag, subject, group and teacher but with the class
    // filled in. The number is read before ps puts the service cursor back, so it is the twin's.
    if (ServicesTrouver(s.Principal != 0, s.Matiere, classe, s.Groupe, s.Professeur)) return ServiceCourant_();
    return service;
}

uint8_t SchemaPeriode(uint32_t periode) { return periode && PeriodeExiste(periode) ? GenreDuMot(GenrePeriode(periode)) : 0; }

// Records of bases 2.0.0.0 to 2.0.0.18 could name a class the pupil is not in, a group's service
// and a period of another scheme than the class's.
void CorrigerClasseServicePeriode() {
    const double d = PremiereDate();
    ParcourirNumeros(T_Appreciation(), [d] {
        Appreciation image = C_Appreciation();
        bool changer = false;
        if (image.Eleve) {
            TPositionSauvee pe(UniteEleves().Table());
            StockageAllerAuRecord(UniteEleves().Table(), image.Eleve);
            // A class the pupil attended at any time in the year is kept. Otherwise the class he
            // is in on the first date replaces it.
            if (image.Classe == 0 || !EleveEstDansClasse(image.Classe, d, d + 364)) {
                const bool sansClasse = image.Classe == 0;
                image.Classe = LireClasseEleveALaDate(image.Eleve, d);
                if (sansClasse) image.Service = ServiceDeLaClasse(image.Service, image.Classe);
                changer = true;
            }
        }
        // When the corrected record is refused, it is deleted instead of staying with a class the
        // pupil is not in.
        if (changer && !ModifierAppreciation(image)) {
            DetruireAppreciation();
            return false;
        }
        // Done once the class is settled, since the service sought depends on it.
        const uint32_t service = ServiceDeLaClasse(image.Service, image.Classe);
        if (service != image.Service) {
            image.Service = service;
            if (!ModifierAppreciation(image)) {
                DetruireAppreciation();
                return false;
            }
        }
        const uint8_t schemaClasse = image.Classe ? LireGenreNotationClasse(image.Classe) : 0;
        // A class without a scheme leaves the period alone. A period that is 0 or no longer exists
        // has scheme 0 and so is converted too.
        if (schemaClasse && schemaClasse != SchemaPeriode(image.Periode)) {
            image.Periode = AppreciationConvertirPeriode(schemaClasse, image.Periode);
            // After a refusal the next period of the same series is tried: under scheme 2 a period
            // 1 becomes 4, and if 4 is refused, 5. The second result is not looked at; if it fails
            // too, the stored record keeps its old period.
            if (!ModifierAppreciation(image) && (image.Periode == 1 || image.Periode == 2 || image.Periode == 4)) {
                ++image.Periode;
                ModifierAppreciation(image);
            }
        }
        return false;
    });
}

// Before 8.0.0.0 a class appraisal was a pupil-less kind 1.
void ConvertirAppreciationsClasse() {
    TCrochetTable crochet;
    // Appraisals with a pupil are left alone. Without one, kind 1 becomes kGenreClasse and any
    // other kind is deleted, except those already converted, so the function can run twice on the
    // same base.
    ParcourirNumeros(T_Appreciation(), [] {
        if (C_Appreciation().Eleve != 0) return false;
        if (C_Appreciation().Genre == 1) {
            Appreciation image = C_Appreciation();
            image.Genre = kGenreClasse;
            ModifierAppreciation(image);
        } else if (C_Appreciation().Genre != kGenreClasse) {
            DetruireAppreciation();
        }
        return false;
    });
}

} // namespace

int AppreciationsCorrigerApresLecture() {
    if (!T_Appreciation()) return 0;
    if (!EstVersionFichierAnterieure(2, 0, 0, 0) && EstVersionFichierAnterieure(2, 0, 0, 19)) CorrigerClasseServicePeriode();
    if (EstVersionFichierAnterieure(8, 0, 0, 0)) ConvertirAppreciationsClasse();
    return 0;
}

int AppreciationsVerifierCoherence() {
    if (!T_Appreciation()) return 0;
    const bool ancienne = EstVersionFichierAnterieure(8, 0, 0, 0);
    ParcourirNumeros(T_Appreciation(), [ancienne] {
        const Appreciation& r = C_Appreciation();
        // The class appraisals the conversion has just made (kind 9) are kept.
        if (ancienne && r.Eleve == 0 && r.Genre != 1 && r.Genre != kGenreClasse) {
            DetruireAppreciation();
            return false;
        }
        bool archive = false;
        // Whatever the file's version, the appraisals of an archived pupil are removed. Those
        // without a pupil skip the lookup and stay.
        if (r.Eleve) SurEnregistrement(UniteEleves(), r.Eleve, [&] { archive = EleveCourant().Historique != 0; });
        if (archive) DetruireAppreciation();
        return false;
    });
    if (ancienne) ConvertirAppreciationsClasse();
    return 0;
}

void TransfererAppreciationsReleveVersBulletin(uint32_t& nombre) {
    nombre = 0;
    if (!T_Appreciation()) return;
    TCrochetTable crochet;
    ParcourirNumeros(T_Appreciation(), [&] {
        if (C_Appreciation().Genre != kGenreReleve) return false;
        // A copy, because CreerAppreciation below reuses the live buffer.
        Appreciation image = C_Appreciation();
        const int premiere = NotesDonnees.PremiereColonneAppreciation(image.Classe, image.Periode);
        // The target is the first appraisal column shown for that class and period when it lies in
        // 1 to 3; any other answer, 0 or 5 for example, gives column 1.
        const int32_t k = premiere >= 1 && premiere <= 3 ? premiere : 1;
        // Where the class still shows the appraisals of the kGenreReleve kind, the record is
        // copied and the source stays. Otherwise the record itself changes kind and nothing is
        // duplicated.
        if (ClasseAfficheAppreciationsReleve(image.Classe)) {
            CreerAppreciation(image.Eleve, image.Classe, image.Service, k, image.Periode, image.Texte.Texte());
            ++nombre;
        } else {
            image.Genre = k;
            if (ModifierAppreciation(image)) ++nombre;
        }
        return false;
    });
}

// ---------------------------------------------------------------- copy and paste

TDataCopieAppreciation::TDataCopieAppreciation(uint32_t classe, uint32_t groupe, uint32_t service, uint32_t periode)
    : Classe(classe), Groupe(groupe), ServiceSource(service), PeriodeSource(periode) {}

void TDataCopieAppreciation::DefinirCible(uint32_t service, uint32_t periode) {
    ServiceCible = service;
    PeriodeCible = periode;
}

bool TDataCopieAppreciation::EstValide() const { return (Classe || Groupe) && ServiceSource && PeriodeSource; }

// The copy can be pasted in the same class and group only, and not onto itself. Copied from
// service 12 in period 1, it may go to service 12 in period 2 or to service 15 in period 1.
bool TDataCopieAppreciation::PeutColler(uint32_t service, uint32_t classe, uint32_t groupe, uint32_t periode) const {
    return EstValide() && Classe == classe && Groupe == groupe && !(service == ServiceSource && periode == PeriodeSource);
}

namespace {

struct Collage {
    const TDataCopieAppreciation* Copie;
    bool ParSousServices; // the target enters its appraisals by sub-service
    // Set by the last appraisal handled. True stops the walk at that record and is what Coller
    // returns, so True there means a failure.
    bool Echec = false;
};

// The service filed under the target (same parent) whose class is the appraisal's.
uint32_t ServiceCibleDeClasse(const TDataCopieAppreciation& copie, uint32_t classe, bool sousServicesSeuls) {
    // Looks among the services with the same parent as the target for the first one of the given
    // class, leaving out main services when sub-services alone are wanted. Without a match the
    // target itself is used.
    uint32_t pere = 0;
    SurEnregistrement(UniteServices(), copie.ServiceCible, [&] { pere = ServiceCourant().Pere; });
    uint32_t trouve = 0;
    UniteServices().Parcourir(1, [&] {
        const Service& s = ServiceCourant();
        if (s.Pere == pere && s.Classe == classe && !(sousServicesSeuls && s.Principal)) trouve = ServiceCourant_();
        return trouve != 0;
    });
    return trouve ? trouve : copie.ServiceCible;
}

bool CollerAppreciation(void* p) {
    auto& c = *static_cast<Collage*>(p);
    const TDataCopieAppreciation& copie = *c.Copie;
    // Copied out because the searches and creations below overwrite the buffer it comes from.
    const Appreciation source = C_Appreciation();
    // Class appraisals, which have no pupil, are not pasted; neither are those of other periods,
    // as the walk covers all periods of the service.
    if (source.Periode != copie.PeriodeSource || source.Eleve == 0) return false;
    double debut = 0, fin = 0;
    // Membership is tested over the dates of the target period, not the source's: a pupil who left
    // the class in between gets no pasted appraisal.
    LireDatesPeriodeClasse(source.Classe, copie.PeriodeCible, debut, fin);
    bool membre = false;
    SurEnregistrement(UniteEleves(), source.Eleve, [&] { membre = EleveEstDansClasse(source.Classe, debut, fin); });
    if (!membre) return false;
    uint32_t cible = copie.ServiceCible;
    // In a group without a class the pupils may come from several classes, so the service is
    // chosen for each appraisal by its own class.
    if (copie.Groupe && !copie.Classe) cible = ServiceCibleDeClasse(copie, source.Classe, false);
    else if (c.ParSousServices) cible = ServiceCibleDeClasse(copie, source.Classe, true);
    std::string contenu;
    if (source.Genre == kGenreEvolution)
        EvolutionEnTexte(source.Texte.Longueur, contenu);
    else
        contenu = source.Texte.Texte();
    bool ok;
    {
        // The enclosing walk is standing on the source record. The search and the creation move
        // that cursor, so it is put back before the walk goes on.
        TPositionSauvee position(T_Appreciation());
        // An appraisal already present in the target is overwritten, not doubled.
        if (AppreciationTrouver(cible, source.Eleve, source.Genre, source.Classe, copie.PeriodeCible))
            ok = source.Genre == kGenreEvolution ? ModifierEvolutionAppreciation(source.Texte.Longueur) : ModifierIntituleAppreciation(contenu);
        else
            ok = CreerAppreciation(source.Eleve, source.Classe, cible, source.Genre, copie.PeriodeCible, contenu);
    }
    c.Echec = !ok;
    return c.Echec;
}

// Lets the sub-service walk run the appraisal walk on each sub-service it makes current; a True
// from inside stops both.
bool CollerDuServiceCourant(void* p) { return ServiceParcourirAppreciations(CollerAppreciation, p); }

} // namespace

bool TDataCopieAppreciation::Coller() {
    TCommandeEnCours cmd(CM_COPIER_APPRECIATIONS);
    if (!ServiceSource || !T_Appreciation() || !UniteServices().Table()) return false;
    TPositionSauvee ps(UniteServices().Table()), pa(T_Appreciation());
    Collage collage{this, false};
    // If the target service cannot be read, the flag stays False and the appraisals go to
    // ServiceCible itself.
    SurEnregistrement(UniteServices(), ServiceCible, [&] { collage.ParSousServices = ServiceCourant().SaisieAppreciationSousServices != 0; });
    // The source has to be the current service, since both walks below start from it.
    if (!StockageAllerAuRecord(UniteServices().Table(), ServiceSource)) return false;
    TCrochetTable crochet;
    // With a class, just the source service's own appraisals are copied. With a group alone, those
    // of its sub-services are.
    if (Classe)
        CollerDuServiceCourant(&collage);
    else if (Groupe)
        ServiceParcourirSousServices(CollerDuServiceCourant, &collage);
    return collage.Echec;
}

// ---------------------------------------------------------------- unit

void InitialiserAppreciations() {
    ConstruireUnite(UniteAppreciation, DescriptionAppreciations());
    ElevesAppreciation_ = VoisineDeUnite(UniteEleves);
    ClassesAppreciation_ = VoisineDeUnite(UniteClasses);
    ServicesAppreciation_ = VoisineDeUnite(UniteServices);
    Periodes_ = VoisineDeUnite(UnitePeriodes);
    AppreciationsCreeesParTransfert = AppreciationsSupprimeesParTransfert = 0;
    // Deleting a pupil then removes his appraisals too, and the subscription below does the same
    // for a period.
    AbonnerSuppressionEleve("Appreciations", CascadeEleve::Appreciations, SupprimerAppreciationsEleve);
    EvenementsTable& periodes = EvenementsDe(".PER");
    periodes.AbonnerAvantSuppression("Appreciations", SupprimerAppreciationsPeriode, static_cast<int>(CascadePeriode::Appreciations));
    // A period still named by an appraisal gets an objection; nullopt means this table raises
    // none.
    periodes.AbonnerVeto("Appreciations", [](uint32_t periode) -> std::optional<std::string> {
        if (PeriodeUtiliseeParAppreciations(periode)) return std::string();
        return std::nullopt;
    });
}

void FinaliserAppreciations() {
    // The subscriptions go before the unit, under the same name they were made with, so no event
    // is left pointing at a table that is gone.
    EvenementsEnregistrements.Desabonner("Appreciations");
    UniteAppreciation.reset();
}

} // namespace tvl
