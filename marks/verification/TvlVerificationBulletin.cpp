/*
 * Looks for absent appraisals, guidance entries and marks pupil by pupil, and stores the findings
 * as table rows keyed by responsible person, pupil, class and subject. VerifierBulletins rebuilds
 * the table, fills CtxVerificationBulletin, then walks either one teacher's services or a list of
 * classes. Both paths reach VerifierService; the class path adds rows for head teachers and, with
 * no teacher connected, for the principal and school life. Changes go through the table's record
 * buffer, so a row must be found or added just before it is written. Sort keys and texts are
 * computed from the rows afterwards.
 */
#include "marks/verification/TvlVerificationBulletin.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlOrientationEleve.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/services/TvlRelationPeriodeService.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/UniteTable.h"

namespace tvl {

// The index of a name is the rank that PaireColonneVerification and CalculerClesTriVerification
// switch on, so inserting or moving a name means changing both. ColVerifCPE, for example, stands
// at 14, and case 14 handles the CPE pair in each of them.
const char* const kColonnesVerification[kNombreColonnesVerification] = {
    "ColVerifProfesseur",          "ColVerifClasse",                "ColVerifEleve",
    "ColVerifMatiere",             "ColVerifAppreciationProfA",     "ColVerifAppreciationProfB",
    "ColVerifAppreciationProfC",   "ColVerifAppreciationGeneraleA", "ColVerifAppreciationGeneraleB",
    "ColVerifAppreciationGeneraleC", "ColVerifOrientationDemandeT2", "ColVerifOrientationAvisT2",
    "ColVerifOrientationDemandeT3", "ColVerifOrientationDecisionT3", "ColVerifCPE",
    "ColVerifNoteManquante",
};

// False only after an interrupted walk. The two resume ranks below are separate because the list
// of classes and the list of services are numbered independently.
bool VerificationTerminee = true;
uint32_t RepriseClasseVerification = 1;
uint32_t RepriseServiceVerification = 1;
SuiviVerificationBulletin SuiviVerification;

namespace {

// Every name index used for the positions is index 2 of its table.
constexpr uint32_t kIndexNomsVerificationBulletin = 2;

TTableStockage* TableVerificationBulletin = nullptr;
// A reference to the record buffer of the table, not a copy: filling a search key or moving to
// another row changes what it shows. It needs a table made by CreerVerifications.
LigneVerificationBulletin& R_VerificationBulletin() { return EnregistrementCourant<LigneVerificationBulletin>(TableVerificationBulletin); }

// The template of the class being checked, and what the connected user may do.
struct ContexteVerificationBulletin {
    // Copied from the templates table, so that table can return to its earlier record. The content
    // counts only while AvecModele is true.
    Bulletin Modele{};
    bool AvecModele = false;
    uint32_t Periode = 0;
    bool Autorise = false;       // the connected teacher may enter general appraisals
    bool AucunConnecte = false;  // no teacher connected
};
ContexteVerificationBulletin CtxVerificationBulletin;

// Turns a record number into the position stored in a row. Zero means none on both sides, and a
// missing table gives zero too, so an absent reference stays 0 through both conversions.
uint32_t PositionDeVerificationBulletin(const TUniteTable& unite, uint32_t numero) {
    TTableStockage* t = unite.Table();
    if (!t || numero == 0) return 0;
    return StockagePositionDuRecord(t, numero, kIndexNomsVerificationBulletin);
}

uint32_t RecordALaPositionVerificationBulletin(const TUniteTable& unite, uint32_t position) {
    TTableStockage* t = unite.Table();
    if (!t || position == 0) return 0;
    return StockageRecordALaPosition(t, position, kIndexNomsVerificationBulletin);
}

bool LireClasse(uint32_t classe, Classe& c) {
    return SurEnregistrement(UniteClasses(), classe, [&] { c = ClasseCourante(); });
}

bool LireService(uint32_t service, Service& s) {
    return SurEnregistrement(UniteServices(), service, [&] { s = ServiceCourant(); });
}

// A zero teacher is refused first, since it would otherwise match a class whose head-teacher field
// is 0.
bool EstProfPrincipalVerificationBulletin(uint32_t professeur, uint32_t classe) {
    Classe c{};
    return professeur && LireClasse(classe, c) && (c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur);
}

bool BlocProfesseurActif(int i) {
    // The count is tested before the block is read, so i may exceed the number of blocks the
    // template uses.
    return CtxVerificationBulletin.AvecModele && i < CtxVerificationBulletin.Modele.NombreRubriquesProfesseurs && CtxVerificationBulletin.Modele.Professeurs[i].Affichee;
}
// Footer block i goes with appraisal kind i + 1: blocks 0 to 2 are searched as kinds 1 to 3, and
// block 6 as kind 7.
bool BlocGeneralActif(int i) { return CtxVerificationBulletin.AvecModele && CtxVerificationBulletin.Modele.Pied[i].Affichee; }
bool CPEAffiche() { return CtxVerificationBulletin.AvecModele && CtxVerificationBulletin.Modele.Pied[6].Affichee; }
bool OrientationAffichee(int genre) {
    // genre runs from 1 to 4 and indexes the template's array directly, while a row keeps the same
    // kind at genre - 1. Both the template and the period must admit the kind.
    return CtxVerificationBulletin.AvecModele && CtxVerificationBulletin.Modele.Orientations[genre] && OrientationVisiblePourPeriode(CtxVerificationBulletin.Periode, genre);
}

// The template of the class for the period, else the first of the templates' name index.
void ChoisirModele(uint32_t classe) {
    // Cleared first, so a failed choice makes each block test answer false instead of using the
    // template of the class before. The count of missing marks does not depend on the template and
    // still runs.
    CtxVerificationBulletin.AvecModele = false;
    TTableStockage* t = UniteBulletins().Table();
    if (!t) return;
    TPositionSauvee garde(t);
    const uint32_t b = RecupererBulletinPeriodeDeClasse(classe, CtxVerificationBulletin.Periode);
    // The fallback also applies when the class has a template number whose record cannot be
    // reached.
    if ((b && StockageAllerAuRecord(t, b)) || StockageAllerAuPremier(t, kIndexNomsVerificationBulletin)) {
        CtxVerificationBulletin.Modele = BulletinCourant();
        CtxVerificationBulletin.AvecModele = true;
    }
}

// The key in records; its positions are taken when it is written.
struct CleVerificationBulletin {
    // Record numbers are kept here because the head-teacher test and the appraisal searches need
    // them, whereas the row stores positions.
    uint32_t Professeur = 0, Eleve = 0, Classe = 0, SousMatiere = 0, Matiere = 0;
    bool Rattache = false;
    bool SousMatiereEstMatiere = false;  // an attached service's own subject
};

void RemplirCle(LigneVerificationBulletin& l, const CleVerificationBulletin& c, uint8_t valeur) {
    // Clears the whole row, not just the key: pairs, counters and sort key start at zero. It must
    // come before the key fields are set.
    std::memset(&l, 0, sizeof l);
    l.Professeur = PositionDeVerificationBulletin(UniteProfesseurs(), c.Professeur);
    l.Eleve = PositionDeVerificationBulletin(UniteEleves(), c.Eleve);
    l.Classe = PositionDeVerificationBulletin(UniteClasses(), c.Classe);
    l.Matiere = PositionDeVerificationBulletin(UniteMatieres(), c.Matiere);
    // The same number can be a position among subjects or among sub-subjects. Rattache is part of
    // the key and tells the two apart, so it must be set together with SousMatiereEstMatiere.
    l.SousMatiere = PositionDeVerificationBulletin(c.SousMatiereEstMatiere ? UniteMatieres() : UniteSousMatieres(), c.SousMatiere);
    l.Rattache = uint8_t(c.Rattache);
    // valeur matters only without a teacher, where 1 selects the principal's row and 0 the
    // school-life row. With a teacher the byte is computed from the class, whatever the caller
    // passed.
    l.ProfesseurPrincipal = c.Professeur ? uint8_t(EstProfPrincipalVerificationBulletin(c.Professeur, c.Classe)) : valeur;
}

bool Trouver(const CleVerificationBulletin& c, uint8_t valeur) {
    if (!TableVerificationBulletin) return false;
    // The search key is built in the record buffer itself, so whatever row was there is
    // overwritten, found or not. Any change to the previous row must have been written before this
    // call.
    RemplirCle(R_VerificationBulletin(), c, valeur);
    StockageChercherCle(TableVerificationBulletin, kIndexVerificationCle);
    return StockageStatut == 1;
}

bool Ajouter(const CleVerificationBulletin& c, uint8_t valeur) {
    if (!TableVerificationBulletin) return false;
    LigneVerificationBulletin& l = R_VerificationBulletin();
    // Fills the key again and clears the rest, as a failed search may have left anything in the
    // buffer. The key is unique, so callers look for it before adding.
    RemplirCle(l, c, valeur);
    const bool avecProf = c.Professeur != 0;
    const bool pp = l.ProfesseurPrincipal != 0;
    // Defaults for the items not examined yet. A teacher block applies only on a teacher's row. A
    // general block needs the head-teacher byte and, if the row has a teacher, a connected user
    // allowed to enter general appraisals.
    for (int i = 0; i < 3; ++i) {
        l.AppreciationsProf[i].SansObjet = uint8_t(!(BlocProfesseurActif(i) && avecProf));
        l.AppreciationsGenerales[i].SansObjet = uint8_t(!(BlocGeneralActif(i) && pp && (!avecProf || CtxVerificationBulletin.Autorise)));
    }
    // The CPE item applies only on the school-life row, the one with neither teacher nor
    // head-teacher byte.
    l.CPE.SansObjet = uint8_t(!(CPEAffiche() && !avecProf && !pp));
    // Guidance follows the general blocks but is also excluded on rows with a sub-subject. Kind j
    // goes to slot j - 1.
    for (int j = 1; j <= 4; ++j)
        l.Orientations[j - 1].SansObjet =
            uint8_t(!(OrientationAffichee(j) && pp && (CtxVerificationBulletin.Autorise || !avecProf) && l.SousMatiere == 0));
    return StockageAjouterRecord(TableVerificationBulletin);
}

// The row of the key current, added when missing; the change is written by Ecrire.
bool TrouverOuAjouter(const CleVerificationBulletin& c, uint8_t valeur) { return Trouver(c, valeur) || Ajouter(c, valeur); }

void EcrireVerificationBulletin(const std::function<void(LigneVerificationBulletin&)>& changer) {
    // The row to change must be the current one, which is why callers run TrouverOuAjouter in the
    // condition just before.
    changer(R_VerificationBulletin());
    StockageModifierRecord(TableVerificationBulletin);
}

void VerifierAppreciationsGenerales(const CleVerificationBulletin& c, bool sansConseil) {
    const bool avecProf = c.Professeur != 0;
    // With an authorised teacher connected, the pair becomes {0, 1}: applicable and missing. With
    // nobody connected, the principal's row gets {0, 1}, but a head teacher's row gets {1, 0}, so
    // EstManquant counts the gap once, on the principal's row. A connected teacher without the
    // right also gives {1, 0} on a teacher's row.
    const auto marquer = [&](PaireVerification& p) {
        p.SansObjet = uint8_t(avecProf && !CtxVerificationBulletin.Autorise);
        p.Manquant = uint8_t(CtxVerificationBulletin.Autorise || (CtxVerificationBulletin.AucunConnecte && !avecProf));
    };
    TTableStockage* appreciations = UniteAppreciations().Table();
    // An appraisal that exists but is empty counts as missing, and so does one that cannot be
    // looked up for want of a table. The emptiness test reads the record just found, so it has to
    // come second; the guard then puts the table back on its former record.
    const auto manque = [&](int32_t genre) {
        if (!appreciations) return true;
        TPositionSauvee garde(appreciations);
        return !AppreciationGeneraleTrouver(c.Eleve, genre, c.Classe, CtxVerificationBulletin.Periode) || AppreciationEstVide();
    };
    if (!sansConseil) {
        // Absence is tested before TrouverOuAjouter, so a pupil with nothing missing gets no row.
        // Value 1 targets the principal's row when the key has no teacher.
        for (int i = 0; i < 3; ++i)
            if (BlocGeneralActif(i) && manque(i + 1) && TrouverOuAjouter(c, 1)) EcrireVerificationBulletin([&](LigneVerificationBulletin& l) { marquer(l.AppreciationsGenerales[i]); });
        for (int j = 1; j <= 4; ++j) {
            if (!OrientationAffichee(j)) continue;
            bool trouvee = false;
            if (TTableStockage* t = UniteOrientationsEleve().Table()) {
                TPositionSauvee garde(t);
                trouvee = OrientationsEleveTrouver(c.Eleve, 1, uint8_t(j));
            }
            if (!trouvee && TrouverOuAjouter(c, 1)) EcrireVerificationBulletin([&](LigneVerificationBulletin& l) { marquer(l.Orientations[j - 1]); });
        }
    }
    // With nobody connected, the CPE item is left to the call with sansConseil true, otherwise the
    // two calls made by VerifierEleve would both handle it. Value 0 then selects the school-life
    // row. On a teacher's row the item keeps the "does not apply" byte set by Ajouter, so
    // EstManquant stays false there.
    if (!CtxVerificationBulletin.AucunConnecte || (sansConseil && CtxVerificationBulletin.AucunConnecte)) {
        if (CPEAffiche() && manque(7) && TrouverOuAjouter(c, 0))
            EcrireVerificationBulletin([&](LigneVerificationBulletin& l) { l.CPE.Manquant = uint8_t(CtxVerificationBulletin.Autorise || CtxVerificationBulletin.AucunConnecte); });
    }
}

uint32_t ServiceParIdent(uint32_t ident) {
    TTableStockage* t = UniteServices().Table();
    // Services refer to each other by ident, not by record number; this converts one into the
    // other and leaves the current service unchanged. Zero means no link or no match.
    if (!t || ident == 0) return 0;
    TPositionSauvee garde(t);
    return UniteServices().TrouverParIdent(ident) ? NumeroCourant(UniteServices()) : 0;
}

bool NotationActive(uint32_t service) {
    return ServiceActifSaufSansLiens(service, CtxVerificationBulletin.Periode);
}

// A parent (or the service attached to) whose report card takes appraisals per sub-service.
bool ParSousServices(uint32_t service) {
    Service s{};
    // Both options must be set on the service that groups the others, and it must itself be active
    // for the period. A zero number fails at the read.
    return LireService(service, s) && s.AfficherSousServices && s.SaisieAppreciationSousServices && NotationActive(service);
}

// The service check, the service and the pupil current; classe is the class walked.
void VerifierService(uint32_t service, uint32_t eleve, uint32_t classe) {
    Service s{};
    if (!LireService(service, s)) return;
    CleVerificationBulletin c;
    c.Professeur = s.Professeur;
    c.Eleve = eleve;
    // A service without a class of its own is filed under the class being walked.
    c.Classe = s.Classe ? s.Classe : classe;
    // Three cases build the key. A sub-service counts only if its parent takes appraisals per
    // sub-service, and its subject comes from the sub-subject record. An attached service depends
    // in the same way on its target and takes the target's subject, keeping its own as
    // sub-subject. Any other service just has to be active.
    if (!s.Principal) {
        if (!ParSousServices(ServiceParIdent(s.Pere))) return;
        c.SousMatiere = s.Matiere;
        SousMatiere sm{};
        if (SurEnregistrement(UniteSousMatieres(), s.Matiere, [&] { sm = SousMatiereCourante(); })) c.Matiere = sm.Matiere;
    } else if (s.Rattachement) {
        const uint32_t cible = ServiceParIdent(s.Rattachement);
        Service r{};
        if (!ParSousServices(cible) || !LireService(cible, r)) return;
        c.Rattache = true;
        c.SousMatiere = s.Matiere;
        c.SousMatiereEstMatiere = true;
        c.Matiere = r.Matiere;
    } else {
        if (!NotationActive(service)) return;
        c.Matiere = s.Matiere;
    }
    const uint8_t valeur = uint8_t(s.Professeur != 0);
    TTableStockage* tServices = UniteServices().Table();
    // The appraisal search and the mark counts below take no service argument, so the service must
    // be current while they run. The counts take no pupil either: the caller must have made the
    // pupil current.
    TPositionSauvee gardeService(tServices);
    if (!StockageAllerAuRecord(tServices, service)) return;
    for (int i = 0; i < 3; ++i) {
        if (!BlocProfesseurActif(i)) continue;
        bool manque = true;
        if (TTableStockage* t = UniteAppreciations().Table()) {
            TPositionSauvee garde(t);
            manque = !AppreciationTrouverServiceCourant(i + 1, eleve, classe, CtxVerificationBulletin.Periode) || AppreciationEstVide();
        }
        // The pair {0, 1} means applicable and missing. Several gaps of one service and pupil
        // share a row, because the first adds it and the next ones find it.
        if (manque && TrouverOuAjouter(c, valeur))
            EcrireVerificationBulletin([&](LigneVerificationBulletin& l) { l.AppreciationsProf[i] = {0, 1}; });
    }
    const uint32_t attendus = CompterDevoirsConcernantEleve(AffichagePeriodes, true, nullptr);
    const uint32_t notes = CompterDevoirsNotesEleveDuService(AffichagePeriodes, true, true, nullptr, s.Classe);
    // The comparison also protects the unsigned subtraction. With 8 assignments expected and 5
    // marked, the row gets NotesManquantes 3 and Devoirs 8, shown as "3/8"; with equal counts
    // nothing is written.
    if (notes < attendus && TrouverOuAjouter(c, valeur))
        EcrireVerificationBulletin([&](LigneVerificationBulletin& l) {
            l.NotesManquantes = attendus - notes;
            l.Devoirs = attendus;
        });
    // Autorise implies a connected teacher, so council items are placed on service rows only in
    // that situation.
    if (CtxVerificationBulletin.Autorise) VerifierAppreciationsGenerales(c, false);
}

struct Jours {
    double Debut = 0, Fin = 0;
};
Jours AnneeDeVerification() {
    Jours j;
    double fin = 0;
    AnneeScolaire(j.Debut, fin);
    // The end comes from the start, not from the end that AnneeScolaire returns: a start of 1000
    // gives 1364, a span of 365 days with both ends counted.
    j.Fin = j.Debut + 364;
    return j;
}

// A main service and, when it has some, its sub-services.
std::vector<uint32_t> ServicesAvecSousServices(const std::vector<uint32_t>& principaux) {
    std::vector<uint32_t> tous;
    // Each main service is directly followed by its sub-services. The Principal test keeps main
    // services met in the inner walk from being listed twice.
    for (uint32_t p : principaux) {
        tous.push_back(p);
        SurEnregistrement(UniteServices(), p, [&] {
            ServiceParcourirSousServices(
                [](void* d) {
                    const uint32_t n = NumeroCourant(UniteServices());
                    if (!ServiceCourant().Principal) static_cast<std::vector<uint32_t>*>(d)->push_back(n);
                    return false;
                },
                &tous);
        });
    }
    return tous;
}

bool CollecterService(void* d) {
    // Only numbers are gathered; the checks run after the walk, since they move the services
    // table. Returning false lets the walk go on.
    static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteServices()));
    return false;
}

// The pupil check, the class and the pupil given.
void VerifierEleve(uint32_t eleve, uint32_t classe) {
    const Jours annee = AnneeDeVerification();
    std::vector<uint32_t> principaux;
    // The list is complete before any check starts. The pupil is then made current a second time,
    // for as long as VerifierService needs it.
    SurEnregistrement(UniteEleves(), eleve, [&] { EleveParcourirServices(CollecterService, &principaux, annee.Debut, annee.Fin); });
    TTableStockage* tEleves = UniteEleves().Table();
    TPositionSauvee gardeEleve(tEleves);
    if (!StockageAllerAuRecord(tEleves, eleve)) return;
    for (uint32_t s : ServicesAvecSousServices(principaux)) VerifierService(s, eleve, classe);
    Classe k{};
    if (!LireClasse(classe, k)) return;
    // A class may have two head teachers. One who teaches the pupil gets no separate row here; one
    // who does not gets a row without subject.
    for (uint32_t pp : {k.ProfPrincipal, k.ProfPrincipal2}) {
        if (pp == 0) continue;
        // his appraisals of the council go on his service row when he teaches the pupil
        const bool enseigne = std::any_of(principaux.begin(), principaux.end(), [&](uint32_t s) { return ServiceEstDuProfesseurDe(s, pp); });
        if (enseigne) continue;
        CleVerificationBulletin c;
        c.Professeur = pp;
        c.Eleve = eleve;
        c.Classe = classe;
        VerifierAppreciationsGenerales(c, false);
    }
    // Two calls for two rows without teacher: the first fills the principal's row with council
    // appraisals and guidance, the second the school-life row with the CPE item.
    if (CtxVerificationBulletin.AucunConnecte) {
        CleVerificationBulletin c;
        c.Eleve = eleve;
        c.Classe = classe;
        VerifierAppreciationsGenerales(c, false);
        VerifierAppreciationsGenerales(c, true);
    }
}

bool CollecterClasse(void* d) {
    static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteClasses()));
    return false;
}

// Whether the class is kept when it comes from a level or from every level.
bool ClasseRetenue(uint32_t classe, uint8_t genrePeriode) {
    Classe c{};
    // Historical classes, and those whose notation kind differs from that of the period, are
    // dropped. A connected number above 1 further limits the list to the classes where that
    // teacher is a head teacher.
    if (!LireClasse(classe, c) || c.Historique) return false;
    if (c.GenreNotation != genrePeriode) return false;
    if (ProfesseurConnecte <= 1) return true;
    return c.ProfPrincipal == ProfesseurConnecte || c.ProfPrincipal2 == ProfesseurConnecte;
}

// Positions in the classes' name order.
std::vector<uint32_t> ClassesAVerifier(uint32_t niveau, uint32_t classe) {
    std::vector<uint32_t> positions;
    if (classe) {
        // A class named explicitly skips the filter of ClasseRetenue and only has to exist.
        if (RecordALaPositionVerificationBulletin(UniteClasses(), classe)) positions.push_back(classe);
        return positions;
    }
    const uint8_t genre = CtxVerificationBulletin.Periode ? GenreDuMot(GenrePeriode(CtxVerificationBulletin.Periode)) : 0;
    std::vector<uint32_t> niveaux;
    if (niveau) {
        if (uint32_t n = RecordALaPositionVerificationBulletin(UniteNiveaux(), niveau)) niveaux.push_back(n);
    } else if (TTableStockage* t = UniteNiveaux().Table()) {
        const uint32_t nombre = StockageNombreRecords(t);
        // With no level given, the walk starts at position 2, so the level at position 1 is not
        // visited.
        for (uint32_t p = 2; p <= nombre; ++p)
            if (uint32_t n = StockageRecordALaPosition(t, p, kIndexNomsVerificationBulletin)) niveaux.push_back(n);
    }
    for (uint32_t n : niveaux) {
        std::vector<uint32_t> classes;
        NiveauParcourirClasses(n, CollecterClasse, &classes);
        for (uint32_t k : classes)
            if (ClasseRetenue(k, genre)) positions.push_back(PositionDeVerificationBulletin(UniteClasses(), k));
    }
    // Sorting must precede unique, which removes only neighbouring duplicates, such as a class
    // reached through two levels. The fixed order also lets a resume rank point to the same class
    // on the next run, provided the selection and the tables are unchanged.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

void Progresser(uint32_t position) {
    SuiviVerification.Avancer(position);
}
bool Interrompu() { return SuiviVerification.Interrompu(); }

// Walks positions reprise..n; false when interrupted, the resume position set one step back.
bool ParcourirVerificationBulletin(uint32_t nombre, uint32_t& reprise, const std::function<void(uint32_t)>& verifier) {
    if (reprise < 1) reprise = 1;
    for (uint32_t i = reprise; i <= nombre; ++i) {
        verifier(i);
        Progresser(i);
        // Tested after the item is done, so a run handles at least one item when any remain.
        // Stopping after item 5 sets reprise to 4; stopping after item 1 keeps it at 1. A stop on
        // the last item still returns false.
        if (Interrompu()) {
            reprise = i > 1 ? i - 1 : 1;
            return false;
        }
    }
    return true;
}

std::string NomMatiere(uint32_t position) {
    const uint32_t m = RecordALaPositionVerificationBulletin(UniteMatieres(), position);
    std::string nom;
    if (const auto lu = LireEnregistrement<Matiere>(m)) nom = lu->Libelle.Texte();
    return nom;
}

} // namespace

int RangColonneVerification(const std::string& nom) {
    for (int i = 0; i < kNombreColonnesVerification; ++i)
        if (nom == kColonnesVerification[i]) return i;
    return 0;
}

void LibererVerifications() {
    StockageLibererTable(TableVerificationBulletin);
    // Cleared so that VerificationsNombre and the text readers give their empty answers instead of
    // reading a freed table.
    TableVerificationBulletin = nullptr;
}

void CreerVerifications() {
    LibererVerifications();
    StockageCreerTable(TableVerificationBulletin, 0, sizeof(LigneVerificationBulletin), 6);
    // The key parts below are described by the addresses of fields in the record buffer, so the
    // table has to exist before this line.
    const LigneVerificationBulletin& b = R_VerificationBulletin();
    // Seven parts make a row unique. The last two bytes separate the principal's row from the
    // school-life row of one pupil, and an attached service from a sub-service.
    StockageDefinirIndex(TableVerificationBulletin, kIndexVerificationCle, 7, true);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 1, &b.Professeur, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 3, &b.Classe, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 4, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 5, &b.SousMatiere, 4, ComparerCardinal);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 6, &b.ProfesseurPrincipal, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(TableVerificationBulletin, 1, 7, &b.Rattache, 1, ComparerOctetInverse);
    // the low 32 bits of the key (little-endian), signed
    StockageDefinirIndex(TableVerificationBulletin, kIndexVerificationTri, 1, false);
    StockageDefinirPartieCle(TableVerificationBulletin, kIndexVerificationTri, 1, &b.CleTri, 4, ComparerEntier);
    const struct {
        uint32_t Index;
        const uint32_t* Champ;
    } simples[] = {{kIndexVerificationProfesseur, &b.Professeur},
                   {kIndexVerificationClasse, &b.Classe},
                   {kIndexVerificationEleve, &b.Eleve},
                   {kIndexVerificationMatiere, &b.Matiere}};
    for (const auto& s : simples) {
        StockageDefinirIndex(TableVerificationBulletin, s.Index, 1, false);
        StockageDefinirPartieCle(TableVerificationBulletin, s.Index, 1, s.Champ, 4, ComparerCardinal);
    }
}

TTableStockage* VerificationsBulletin() { return TableVerificationBulletin; }
// Unlike the text readers, this does not test for the table: call it only after
// CreerVerifications, with a row current.
LigneVerificationBulletin& VerificationCourante() { return R_VerificationBulletin(); }
uint32_t VerificationsNombre() { return TableVerificationBulletin ? StockageNombreRecords(TableVerificationBulletin) : 0; }

namespace {
CleVerificationBulletin CleDePositions(uint32_t professeur, uint32_t eleve, uint32_t classe, bool rattache, uint32_t sousMatiere, uint32_t matiere) {
    // Positions go back to record numbers, which RemplirCle turns into positions again; the detour
    // is needed because the head-teacher test works on records. A position that leads nowhere
    // becomes 0, that is, none.
    CleVerificationBulletin c;
    c.Professeur = RecordALaPositionVerificationBulletin(UniteProfesseurs(), professeur);
    c.Eleve = RecordALaPositionVerificationBulletin(UniteEleves(), eleve);
    c.Classe = RecordALaPositionVerificationBulletin(UniteClasses(), classe);
    c.Matiere = RecordALaPositionVerificationBulletin(UniteMatieres(), matiere);
    c.Rattache = rattache;
    c.SousMatiereEstMatiere = rattache;
    c.SousMatiere = RecordALaPositionVerificationBulletin(rattache ? UniteMatieres() : UniteSousMatieres(), sousMatiere);
    return c;
}
} // namespace

bool VerificationTrouver(uint32_t professeur, uint32_t eleve, uint32_t classe, bool rattache, uint8_t valeur,
                         uint32_t sousMatiere, uint32_t matiere) {
    return Trouver(CleDePositions(professeur, eleve, classe, rattache, sousMatiere, matiere), valeur);
}

bool VerificationAjouter(uint32_t professeur, uint32_t eleve, uint32_t classe, bool rattache, uint8_t valeur,
                         uint32_t sousMatiere, uint32_t matiere) {
    // Adds without searching first. The default bytes depend on the template and rights left in
    // CtxVerificationBulletin by the latest run.
    return Ajouter(CleDePositions(professeur, eleve, classe, rattache, sousMatiere, matiere), valeur);
}

const PaireVerification* PaireColonneVerification(const LigneVerificationBulletin& l, int rang) {
    // Guidance columns go by term and row slots by kind, hence the crossed indexes: rank 11 reads
    // slot 2 and rank 12 slot 1. Ranks 0 to 3 and 15 have no pair.
    switch (rang) {
    case 4: case 5: case 6: return &l.AppreciationsProf[rang - 4];
    case 7: case 8: case 9: return &l.AppreciationsGenerales[rang - 7];
    // family request T2, council opinion T2, family request T3, council decision T3
    case 10: return &l.Orientations[0];
    case 11: return &l.Orientations[2];
    case 12: return &l.Orientations[1];
    case 13: return &l.Orientations[3];
    case 14: return &l.CPE;
    default: return nullptr;
    }
}

void CalculerClesTriVerification(int rang) {
    if (!TableVerificationBulletin) return;
    // Record numbers are gathered first, so no row is modified while the table is being walked.
    std::vector<uint32_t> numeros;
    StockageParcourir(
        TableVerificationBulletin, 0, [](void* d) { return static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(TableVerificationBulletin)), false; },
        &numeros, nullptr, nullptr, true);
    for (uint32_t n : numeros) {
        if (!StockageAllerAuRecord(TableVerificationBulletin, n)) continue;
        LigneVerificationBulletin& l = R_VerificationBulletin();
        const int64_t T = l.Professeur, E = l.Eleve, C = l.Classe, M = l.Matiere;
        // Gives 0 for applicable and missing, 1 for applicable and present, 2 for not applicable
        // and not missing, so real gaps have the lowest keys.
        const auto paire = [](const PaireVerification& p) { return int64_t((1 - p.Manquant) + p.SansObjet); };
        int64_t cle = 0;
        // Each key packs positions by weight, the main criterion first. By default, teacher 3,
        // class 12 and pupil 45 give 3012045. For rank 15, 2 missing marks with the same positions
        // give 2000000 + 13500 + 120 + 3 = 2013623. The value -1 puts rows without a subject, or
        // without missing marks, below the others.
        switch (rang) {
        case 1: cle = C * 1000000 + E * 1000 + T; break;
        case 2: cle = E * 100000 + C * 100 + T; break;
        case 3: cle = l.Matiere ? M * 1000000 + C * 100 + T : -1; break;
        case 14: cle = l.CPE.SansObjet == 0 ? -1 : paire(l.CPE) * 1000000 + E * 300 + T; break;
        case 15: cle = l.NotesManquantes ? int64_t(l.NotesManquantes) * 1000000 + E * 300 + C * 10 + T : -1; break;
        default:
            if (const PaireVerification* p = PaireColonneVerification(l, rang)) cle = paire(*p) * 1000000 + E * 300 + T;
            else cle = T * 1000000 + C * 1000 + E;
        }
        l.CleTri = cle;
        StockageModifierRecord(TableVerificationBulletin);
    }
}

// Reads the displayed period directly, so it can be called before any run.
bool OrientationConcernePeriode(int genre) { return OrientationVisiblePourPeriode(AffichagePeriodes.PeriodeAffichee, genre); }

std::string LireResponsableVerification() {
    if (!TableVerificationBulletin) return {};
    const LigneVerificationBulletin& l = R_VerificationBulletin();
    // Without a teacher, the head-teacher byte alone decides between the two labels.
    if (l.Professeur == 0)
        return TraduireCle(l.ProfesseurPrincipal ? "EcnVerificationBulletinProviseur" : "EcnVerificationBulletinVieScolaire");
    std::string nom = FormaterNomProfesseur(RecordALaPositionVerificationBulletin(UniteProfesseurs(), l.Professeur), false, 0);
    if (l.ProfesseurPrincipal) nom += " " + TraduireCle("EcnVerificationBulletinProfPrincipal");
    return nom;
}

std::string LireClasseVerification() {
    std::string nom;
    if (TableVerificationBulletin && R_VerificationBulletin().Classe) LireNomClasseALaPosition(R_VerificationBulletin().Classe, nom);
    return nom;
}

std::string LireEleveVerification() {
    std::string nom;
    if (TableVerificationBulletin && R_VerificationBulletin().Eleve) LireNomPrenomEleveALaPosition(R_VerificationBulletin().Eleve, nom);
    return nom;
}

std::string LireMatiereVerification() {
    if (!TableVerificationBulletin || R_VerificationBulletin().Matiere == 0) return {};
    const LigneVerificationBulletin& l = R_VerificationBulletin();
    std::string texte = NomMatiere(l.Matiere);
    // On an attached service's row SousMatiere is a position among subjects, so it must not be
    // looked up among sub-subjects; only the main subject is shown.
    if (l.SousMatiere && !l.Rattache) {
        const uint32_t sm = RecordALaPositionVerificationBulletin(UniteSousMatieres(), l.SousMatiere);
        std::string nom;
        if (const auto lu = LireEnregistrement<SousMatiere>(sm)) nom = lu->Libelle.Texte();
        texte += " (" + nom + ")";
    }
    return texte;
}

std::string LireNotesVerification() {
    if (!TableVerificationBulletin || R_VerificationBulletin().NotesManquantes == 0) return "-";
    return std::to_string(R_VerificationBulletin().NotesManquantes) + "/" + std::to_string(R_VerificationBulletin().Devoirs);
}

bool VerifierBulletins(uint32_t niveau, uint32_t classe, uint32_t professeur) {
    // Rows of the previous run are dropped, and the context is rebuilt before ClassesAVerifier,
    // which reads the period from it.
    CreerVerifications();
    CtxVerificationBulletin = {};
    CtxVerificationBulletin.Periode = AffichagePeriodes.PeriodeAffichee;
    CtxVerificationBulletin.AucunConnecte = ProfesseurConnecte == 0;
    CtxVerificationBulletin.Autorise = ProfesseurConnecte != 0 && AutorisationProfSaisirAppreciationsGenerales(ProfesseurConnecte, false) != 0;
    const std::vector<uint32_t> classes = ClassesAVerifier(niveau, classe);
    bool fini = true;
    if (professeur) {
        const uint32_t prof = RecordALaPositionVerificationBulletin(UniteProfesseurs(), professeur);
        const uint32_t classeDonnee = classe ? RecordALaPositionVerificationBulletin(UniteClasses(), classe) : 0;
        std::vector<uint32_t> services;
        if (prof)
            ParcourirIndex(UniteServices(), 0, [&] {
                const Service& s = ServiceCourant();
                // Only services tied to a class are kept, so s.Classe can serve below as the class
                // walked. The class filter is optional; the level is not used on this path.
                if (s.Professeur == prof && s.Classe && (!classeDonnee || s.Classe == classeDonnee))
                    services.push_back(NumeroCourant(UniteServices()));
                return false;
            });
        SuiviVerification.Demarrer(uint32_t(services.size()));
        const SelectionPeriode& sel = AffichagePeriodes.Selection;
        fini = ParcourirVerificationBulletin(uint32_t(services.size()), RepriseServiceVerification, [&](uint32_t i) {
            const uint32_t service = services[i - 1];
            Service s{};
            if (!LireService(service, s)) return;
            // Chosen again for each service, since one teacher's services may belong to classes
            // with different templates.
            ChoisirModele(s.Classe);
            std::vector<uint32_t> eleves;
            // Pupils are listed with the service current and over the dates of the selected
            // period, whereas the class path uses the whole school year.
            SurEnregistrement(UniteServices(), service, [&] {
                ServiceParcourirEleves(
                    [](void* d) { return static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourant(UniteEleves())), false; },
                    &eleves, sel.DateDebut, sel.DateFin);
            });
            // The pupil is made current around the check because VerifierService counts
            // assignments for the current pupil.
            for (uint32_t e : eleves)
                SurEnregistrement(UniteEleves(), e, [&] { VerifierService(service, e, s.Classe); });
        });
    } else {
        SuiviVerification.Demarrer(uint32_t(classes.size()));
        const Jours annee = AnneeDeVerification();
        fini = ParcourirVerificationBulletin(uint32_t(classes.size()), RepriseClasseVerification, [&](uint32_t i) {
            // The list holds name positions; the template choice and the pupil list need the
            // record number.
            const uint32_t k = RecordALaPositionVerificationBulletin(UniteClasses(), classes[i - 1]);
            ChoisirModele(k);
            for (uint32_t e : ElevesDeClasseEntreDates(k, annee.Debut, annee.Fin)) VerifierEleve(e, k);
        });
    }
    VerificationTerminee = fini;
    return fini;
}

void InitialiserVerificationBulletin() {
    VerificationTerminee = true;
    // A completed walk leaves its resume rank as it was; this puts both back to the first item.
    RepriseClasseVerification = RepriseServiceVerification = 1;
    SuiviVerification = {};
}

void FinaliserVerificationBulletin() {
    LibererVerifications();
    // Assigning {} restores the default callbacks, so they stay callable and the screen's window
    // is no longer referenced.
    SuiviVerification = {};
}

} // namespace tvl
