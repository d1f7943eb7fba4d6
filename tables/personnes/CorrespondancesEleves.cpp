/*
 * Holds the staged data of a pupil import and writes the user's answers into the base. An importer
 * first proposes a base pupil for an imported one, then adds the image of the imported pupil, with
 * phones, options, groups, guardians and class in side stores. AppliquerCorrespondancesEleves
 * pairs rows and images by their order, so the two must be added in step. An accepted row updates
 * the base pupil; a refused one creates a new pupil or leaves the base alone, depending on the
 * import mode. The stores, the reports and the running import's flags are global and last until
 * the release functions clear them.
 */
#include "tables/personnes/CorrespondancesEleves.h"

#include <cstring>
#include <initializer_list>

#include "foundation/ComparateursCles.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/EcnDonnee.h"

namespace tvl {

// A null pointer means that the store has not been created. The six stores after this one are
// created and released together, this one on its own.
TTableStockage* CorrespondancesEleves = nullptr;
TTableStockage* ImagesEleves = nullptr;
TTableStockage* TelephonesImport = nullptr;
TTableStockage* OptionsImport = nullptr;
TTableStockage* GroupesImport = nullptr;
TTableStockage* ResponsablesImport = nullptr;
TTableStockage* ClassesImages = nullptr;

// Compared with a pupil's CodeGEP in ProposerEleveParNumero: a GEP number identifies a pupil only
// together with this code.
std::string CodeEtablissementGEPEnCours;
// Null when no such import is running; the application step then works with default flags.
ImportGEPPourCorrespondances* ImportGEPEnCours = nullptr;
ImportVyxPourCorrespondances* ImportVyxEnCours = nullptr;

namespace {

// Grows during both the proposals and the application. It is emptied with the correspondence
// store, so the caller has to read it before that.
std::vector<SignalementCorrespondanceEleve> Signalements;
// The last proposal was refused for its identity: its image will be, and is not reported twice.
bool DernierePropositionEnDouble = false;

// The record store's per-thread status, as the caller left it, put back on leaving.
class StatutSauve {
public:
    // Both values are copied on construction and written back on every way out of the scope, so
    // searches made inside don't change the status the caller may still want to test.
    StatutSauve() : statut_(StockageStatut), index_(StockageIndexEnDoublon) {}
    ~StatutSauve() {
        StockageStatut = statut_;
        StockageIndexEnDoublon = index_;
    }

private:
    int32_t statut_;
    uint32_t index_;
};

template <typename Ligne>
bool CreerStore(TTableStockage*& t, uint32_t nombreIndex) {
    // Releases the former store first, so a second creation starts empty. The pointer comes by
    // reference: the global is null in case the creation fails.
    StockageLibererTable(t);
    t = nullptr;
    return StockageCreerTable(t, 0, sizeof(Ligne), nombreIndex);
}

// Unique (name, first name, birth date) over a record holding them, as the pupils table's.
template <typename Ligne>
bool DefinirIndexIdentite(TTableStockage* t, uint32_t index) {
    // The key parts are addresses in the store's own record buffer, so any row type with Nom,
    // Prenom and DateNaissance can use this. Being unique, the index makes the store itself refuse
    // a second row of the same identity.
    Ligne& b = EnregistrementCourant<Ligne>(t);
    return StockageDefinirIndex(t, index, 3, true) &&
           StockageDefinirPartieCle(t, index, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte) &&
           StockageDefinirPartieCle(t, index, 2, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte) &&
           StockageDefinirPartieCle(t, index, 3, &b.DateNaissance, sizeof b.DateNaissance, ComparerReels);
}

TTableStockage* TableElevesCorrespondances() { return UniteEleves().Table(); }

// The pupil's class over the school year.
uint32_t ClasseDeLAnnee(uint32_t eleve) {
    // Looks from the first day of the calendar to 364 days later, which makes 365 days with both
    // ends counted: a first day of 1000 gives 1000 to 1364.
    const CalendrierBase c = LireCalendrier();
    return LireClasseEleveEntreDates(eleve, c.PremierJour, c.PremierJour + 364);
}

// A search of the pupils table reached a record (the key's or the nearest one).
bool EleveAtteint() { return (StockageStatut == 1 || StockageStatut == 2) && StockageNumeroRecordCourant(TableElevesCorrespondances()) != 0; }

// Copies the texts, so a report outlives the row it comes from. The pupil number is 0 when no base
// pupil is concerned.
void Signaler(MotifSignalementCorrespondance motif, const std::string& nom, const std::string& prenom, double date,
              uint32_t eleve) {
    Signalements.push_back({motif, nom, prenom, date, eleve});
}

// Adds the row in the buffer for the current pupil, preselected or not; a row whose identity is
// already there is refused by the key and reported, and still counts as a proposal.
bool Proposer(const std::string& nom, const std::string& prenom, double date, bool accepte = true) {
    // PreparerLigne must have filled the row buffer, and the pupils table must stand on the
    // proposed pupil.
    if (!CorrespondancesEleves) return false;
    // The side stores are created at the first proposal, so that the image that follows has
    // somewhere to go.
    if (!DonneesImportElevesExistent() && !CreerDonneesImportEleves()) return false;
    const uint32_t eleve = StockageNumeroRecordCourant(TableElevesCorrespondances());
    LigneCorrespondanceEleve& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
    l.Eleve = eleve;
    l.Accepte = accepte ? 1 : 0;
    DernierePropositionEnDouble = false;
    if (!StockageAjouterRecord(CorrespondancesEleves)) {
        // The status is read straight after the refusal, before another store call replaces it; -2
        // stands for the duplicate key here. Other failures are reported too but leave the flag
        // down, so the refusal of their image would be reported as well.
        DernierePropositionEnDouble = StockageStatut == -2;
        Signaler(MotifSignalementCorrespondance::IdentiteEnDouble, nom, prenom, date, eleve);
    }
    // Brings the pupils table back on the proposed pupil, whatever the creation of stores or the
    // addition did to it.
    StockageAllerAuRecord(TableElevesCorrespondances(), eleve);
    return true;
}

void PreparerLigne(const std::string& nom, const std::string& prenom, double date) {
    LigneCorrespondanceEleve& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
    // Clears the row left in the buffer by the previous proposal, so neither its pupil nor its
    // accepted mark can pass into the new one.
    l = {};
    l.Nom.Affecter(nom);
    l.Prenom.Affecter(prenom);
    l.DateNaissance = date;
}

// The pupils of ImportElevesGroupes staged for the image go into their base groups over the year.
void AppliquerGroupesImport(uint32_t image, uint32_t eleve) {
    // Both staged tables are needed: one says which groups the image belongs to, the other which
    // base group each of them stands for.
    if (!ImportElevesGroupes || !ImportGroupes) return;
    const CalendrierBase c = LireCalendrier();
    std::vector<int32_t> groupes;
    {
        // Collects the group idents first and looks them up afterwards, so adding a pupil to a
        // group happens outside this walk.
        TPositionSauvee position(ImportElevesGroupes);
        for (bool ok = StockageAllerAuPremier(ImportElevesGroupes, kIndexImportElevesGroupesImage); ok;
             ok = StockageAllerAuSuivant(ImportElevesGroupes, kIndexImportElevesGroupesImage)) {
            const LigneImportEleveGroupe& l = EnregistrementCourant<LigneImportEleveGroupe>(ImportElevesGroupes);
            if (l.NumeroImage == image) groupes.push_back(l.Groupe);
        }
    }
    TPositionSauvee position(ImportGroupes);
    for (int32_t ident : groupes) {
        EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Ident = ident;
        StockageChercherCle(ImportGroupes, kIndexImportIdent);
        // Only an exact match counts; on any other status the buffer may not hold the wanted
        // group.
        if (StockageStatut != 1) continue;
        const uint32_t groupe = EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Groupe;
        // A staged group tied to no base group (0), or to one that no longer exists, is passed
        // over and the remaining groups still apply.
        if (groupe != 0 && EnregistrementExiste(UniteGroupes(), groupe)) GroupeAjouterEleve(eleve, groupe, c.PremierJour, c.DernierJour);
    }
}


// The phones and options of the stores whose owner is `proprietaire`, created for the pupil.
void AppliquerTelephonesImportGep(uint32_t proprietaire, uint32_t eleve) {
    // The owner is whatever number the importer staged the rows under: the base pupil's for an
    // update, the image's for a new pupil. The callers choose accordingly.
    if (!TelephonesImport) return;
    std::vector<TelephoneEleve> v;
    {
        // The rows are copied before the first phone is created, so the creation can't disturb the
        // walk; the inner block puts the store's position back as soon as the copy is done.
        TPositionSauvee position(TelephonesImport);
        for (bool ok = StockageAllerAuPremier(TelephonesImport, 0); ok; ok = StockageAllerAuSuivant(TelephonesImport, 0))
            if (EnregistrementCourant<TelephoneEleve>(TelephonesImport).Eleve == proprietaire)
                v.push_back(EnregistrementCourant<TelephoneEleve>(TelephonesImport));
    }
    for (const TelephoneEleve& t : v) CreerTelephoneEleve(eleve, t.Numero, t.Nom.Texte(), t.Domicile.Texte(), t.Bureau.Texte());
}

void AppliquerOptionsImportGep(uint32_t proprietaire, uint32_t eleve) {
    // Same method as for the phones: gather the owner's rows, then create them for the pupil with
    // their subject, rank and kind.
    if (!OptionsImport) return;
    std::vector<LigneOptionImport> v;
    {
        TPositionSauvee position(OptionsImport);
        for (bool ok = StockageAllerAuPremier(OptionsImport, 0); ok; ok = StockageAllerAuSuivant(OptionsImport, 0))
            if (EnregistrementCourant<LigneOptionImport>(OptionsImport).Proprietaire == proprietaire)
                v.push_back(EnregistrementCourant<LigneOptionImport>(OptionsImport));
    }
    for (const LigneOptionImport& o : v) CreerRelationMatiereEleve(o.Matiere, eleve, o.Rang, true, o.Genre);
}

// The group links of GroupesImport owned by the image, each from its first to its last date.
void AppliquerGroupesImageGep(uint32_t image, uint32_t eleve) {
    // Unlike AppliquerGroupesImport, the rows already name the base group and carry their own
    // dates, so no staged group table is looked up. A group deleted meanwhile is passed over.
    if (!GroupesImport) return;
    std::vector<LigneGroupeImport> v;
    {
        TPositionSauvee position(GroupesImport);
        for (bool ok = StockageAllerAuPremier(GroupesImport, 0); ok; ok = StockageAllerAuSuivant(GroupesImport, 0))
            if (EnregistrementCourant<LigneGroupeImport>(GroupesImport).Proprietaire == image)
                v.push_back(EnregistrementCourant<LigneGroupeImport>(GroupesImport));
    }
    for (const LigneGroupeImport& g : v)
        if (EnregistrementExiste(UniteGroupes(), g.Groupe)) GroupeAjouterEleve(eleve, g.Groupe, g.Debut, g.Fin);
}

// The current pupil's phones, and his options of both years, deleted.
void SupprimerTelephonesEleveGep() {
    // Takes the numbers first and deletes afterwards, because deleting inside the walk would
    // remove the record it stands on. Each number is searched again before its deletion, and one
    // that is not found is skipped.
    std::vector<int32_t> numeros;
    EleveParcourirTelephones([](void* d) {
        static_cast<std::vector<int32_t>*>(d)->push_back(TelephoneCourant().Numero);
        return false;
    }, &numeros);
    for (int32_t n : numeros)
        if (ChercherTelephoneEleve(n)) TelephoneSupprimer();
}

// An accepted row of the older database's import, the pupils table on the base pupil: false when
// the update's rewrite was refused.
bool AccepterLigneGep(const ImportGEPPourCorrespondances& gep, const LigneCorrespondanceEleve& ligne, const Eleve& image) {
    // Stays true when the update flag is off: with nothing to rewrite, nothing can be refused.
    bool ecrit = true;
    TTableStockage* t = TableElevesCorrespondances();
    if (gep.MiseAJourEleves && StockageAllerAuRecord(t, ligne.Eleve)) {
        // The image replaces the whole record, empty fields included. Only the file key and the
        // ident come from the base pupil; without them the record would take over the image's and
        // lose its own identity.
        Eleve e = image;
        e.CleFichier = EleveCourant().CleFichier;
        e.Ident = EleveCourant().Ident;
        ecrit = ModifierEleve(e, true);
        // The pupils table is placed again before each stage, because the deletions work on the
        // current pupil and the steps before may have moved it.
        if (gep.Responsables && StockageAllerAuRecord(t, ligne.Eleve)) {
            SupprimerTelephonesEleveGep();
            AppliquerTelephonesImportGep(ligne.Eleve, ligne.Eleve);
        }
        if (gep.Scolarite && StockageAllerAuRecord(t, ligne.Eleve)) {
            // Old options of both years go before the staged ones are created. The staged rows are
            // owned here by the base pupil's number, not by the image's.
            SupprimerOptionsEleve(1);
            SupprimerOptionsEleve(0);
            AppliquerOptionsImportGep(ligne.Eleve, ligne.Eleve);
        }
    }
    // The pupil has found his match, so he leaves both the set of pupils the files lack and the
    // list of new pupils; otherwise he could be created a second time.
    if (gep.NouveauxEleves) {
        if (gep.ElevesHorsGEP) LongSetSupprimer(EleveIdentParHandle(ligne.Eleve), *gep.ElevesHorsGEP);
        gep.RetirerNouvelEleve(ligne.Nom.Texte(), ligne.Prenom.Texte());
    }
    return ecrit;
}


// The text import's phones of the image: created for the pupil, or written over his contact of
// that number when he has one.
void FusionnerTelephonesImage(uint32_t image, uint32_t eleve) {
    // Merges phones where AppliquerTelephonesImportGep creates them: contacts of the pupil that
    // the import doesn't mention stay.
    if (!TelephonesImport) return;
    std::vector<TelephoneEleve> v;
    {
        TPositionSauvee position(TelephonesImport);
        for (bool ok = StockageAllerAuPremier(TelephonesImport, 0); ok; ok = StockageAllerAuSuivant(TelephonesImport, 0))
            if (EnregistrementCourant<TelephoneEleve>(TelephonesImport).Eleve == image)
                v.push_back(EnregistrementCourant<TelephoneEleve>(TelephonesImport));
    }
    for (const TelephoneEleve& t : v) {
        // Creation is tried first; when it fails, a contact with that number is looked for among
        // the pupil's own and rewritten.
        if (CreerTelephoneEleve(eleve, t.Numero, t.Nom.Texte(), t.Domicile.Texte(), t.Bureau.Texte())) continue;
        if (!StockageAllerAuRecord(TableElevesCorrespondances(), eleve) || !ChercherTelephoneEleve(t.Numero)) continue;
        TelephoneEleve e = TelephoneCourant();
        e.Nom = t.Nom;
        e.Domicile = t.Domicile;
        e.Bureau = t.Bureau;
        // The record is compared byte by byte with the stored one, so an import that brings
        // nothing new writes nothing.
        if (std::memcmp(&e, &TelephoneCourant(), sizeof e) != 0) TelephoneModifier(e);
    }
}

// The guardians record the text import's image refers to, in ResponsablesImport; false for none.
bool LireResponsablesImage(const Eleve& image, Responsables& r) {
    // The image's reference is a record number in the import store, not in the base, and 0 means
    // no guardians. r is to be used only when this returns true.
    return ResponsablesImport && image.Responsables != 0 &&
           StockageLireRecord(ResponsablesImport, image.Responsables, &r, sizeof r);
}

// An identical record of the base when there is one (merged with the image), else a new one;
// false when neither. The guardians table is left on it.
bool TrouverOuCreerResponsablesImage(const Responsables& image, uint32_t& numero) {
    // The search puts the guardians table back where it was, so the table is then moved onto the
    // record found.
    numero = ChercherResponsablesIdentiques(image);
    if (numero != 0 && StockageAllerAuRecord(UniteResponsables().Table(), numero)) {
        Responsables r = ResponsablesCourant();
        FusionnerImageResponsables(image, r);
        // Rewritten only if the merge changed something. The result is true in either case, as the
        // record exists and numero names it.
        if (std::memcmp(&r, &ResponsablesCourant(), sizeof r) != 0) ModifierResponsables(r);
        return true;
    }
    if (!CreerResponsables(image)) return false;
    // The creation leaves the new record current, and its number is taken from there.
    numero = NumeroCourant(UniteResponsables());
    return true;
}

// An accepted row of the text import, the pupils table on the base pupil: false when refused.
bool AccepterLigneTexte(const LigneCorrespondanceEleve& ligne, uint32_t numeroImage, const Eleve& image) {
    TTableStockage* t = TableElevesCorrespondances();
    Responsables rImage{};
    uint32_t responsables = 0;
    const bool avecResponsables = LireResponsablesImage(image, rImage);
    if (avecResponsables) {
        // Guardians the pupil already has are updated in place and he keeps the same record. Only
        // without a usable one is an identical record sought or a new one created, so siblings may
        // come to share a record.
        const uint32_t actuels = EleveCourant().Responsables;
        if (actuels != 0 && EnregistrementExiste(UniteResponsables(), actuels) &&
            StockageAllerAuRecord(UniteResponsables().Table(), actuels)) {
            Responsables r = ResponsablesCourant();
            FusionnerImageResponsables(rImage, r);
            if (std::memcmp(&r, &ResponsablesCourant(), sizeof r) != 0) ModifierResponsables(r);
            responsables = actuels;
        } else {
            TrouverOuCreerResponsablesImage(rImage, responsables);
        }
        // The pupil is read again below, so the table must be on him after the work on the
        // guardians.
        if (!StockageAllerAuRecord(t, ligne.Eleve)) return false;
    }
    Eleve e = EleveCourant();
    FusionnerImageEleveTexte(image, e);
    // When no guardians record could be found or made, the number is 0 and the pupil keeps the
    // reference he had.
    if (avecResponsables && responsables != 0) e.Responsables = responsables;
    // A pupil the image doesn't change counts as written. The phones and options that follow are
    // applied even if the rewrite was refused, and only the rewrite decides the result.
    const bool ecrit = std::memcmp(&e, &EleveCourant(), sizeof e) == 0 || ModifierEleve(e, true);
    FusionnerTelephonesImage(numeroImage, ligne.Eleve);
    AppliquerOptionsImportGep(numeroImage, ligne.Eleve);
    return ecrit;
}

// A refused row of the text import (the importer drops the proposed pupil's class and group
// changes): a new pupil from the image in its class, with its guardians, groups, phones and options; his record number, 0 when
// his creation failed.
uint32_t RefuserLigneTexte(uint32_t numeroImage, const Eleve& image) {
    uint32_t classe = 0;
    // The image's number is put into the buffer as search key. If no row matches exactly, the
    // class stays 0 and is passed on as such.
    EnregistrementCourant<LigneClasseImage>(ClassesImages).Image = numeroImage;
    StockageChercherCle(ClassesImages, kIndexClassesImagesImage);
    if (StockageStatut == 1) classe = EnregistrementCourant<LigneClasseImage>(ClassesImages).Classe;
    Eleve copie = image;
    // the image's guardians reference is a row of ResponsablesImport, not of the base
    copie.Responsables = 0;
    copie.Extrait = 1;
    if (!CreerEleveDepuisEnregistrement(copie, classe)) return 0;
    TTableStockage* t = TableElevesCorrespondances();
    // Noted straight after the creation, while the new pupil is current; the steps below move the
    // tables and need his number.
    const uint32_t eleve = StockageNumeroRecordCourant(t);
    // the guardians only once the pupil exists: a refused creation leaves no record without pupil
    Responsables rImage{};
    uint32_t responsables = 0;
    // The chain stops at the first missing piece, and the pupil then simply stays without
    // guardians; his creation is not undone.
    if (LireResponsablesImage(image, rImage) && TrouverOuCreerResponsablesImage(rImage, responsables) && responsables != 0 &&
        StockageAllerAuRecord(t, eleve))
        ModifierResponsablesEleve(responsables, false);
    AppliquerGroupesImageGep(numeroImage, eleve);
    FusionnerTelephonesImage(numeroImage, eleve);
    AppliquerOptionsImportGep(numeroImage, eleve);
    // The caller finds the pupils table on the new pupil, as after the creation.
    StockageAllerAuRecord(t, eleve);
    return eleve;
}

// The timetable import's staged row of the image (ImportEleves, by NumeroImage); 0 when none.
uint32_t LigneImportDeLImage(uint32_t image) {
    // Image 0 is refused at once, because staged rows without an image could carry that same value
    // and would match.
    if (!ImportEleves || image == 0) return 0;
    TPositionSauvee position(ImportEleves);
    for (bool ok = StockageAllerAuPremier(ImportEleves, 0); ok; ok = StockageAllerAuSuivant(ImportEleves, 0))
        if (EnregistrementCourant<LigneImportEleve>(ImportEleves).NumeroImage == image) return StockageNumeroRecordCourant(ImportEleves);
    return 0;
}

void NommerEleveDeLaLigneImport(uint32_t ligne, uint32_t eleve) {
    // Accepts row 0, the answer of LigneImportDeLImage for no row, so the two calls can be nested
    // without a test. Pupil 0 makes the row name nobody.
    if (ligne == 0 || !StockageAllerAuRecord(ImportEleves, ligne)) return;
    EnregistrementCourant<LigneImportEleve>(ImportEleves).Eleve = eleve;
    StockageModifierRecord(ImportEleves);
}

// An accepted row of the timetable import, the pupils table on the base pupil: false when the
// update's rewrite was refused. The update's line first, then the new pupils'.
bool AccepterLigneEmploiDuTemps(const ImportVyxPourCorrespondances& vyx, const LigneCorrespondanceEleve& ligne, uint32_t numeroImage,
                                const Eleve& image) {
    bool ecrit = true;
    TTableStockage* t = TableElevesCorrespondances();
    if (vyx.MiseAJourEleves && StockageAllerAuRecord(t, ligne.Eleve)) {
        Eleve e = image;
        // As in the GEP update, the whole record comes from the image except file key and ident.
        e.CleFichier = EleveCourant().CleFichier;
        e.Ident = EleveCourant().Ident;
        // An identical record is not rewritten and counts as a success, so re-importing the same
        // data reports nothing.
        ecrit = std::memcmp(&e, &EleveCourant(), sizeof e) == 0 || ModifierEleve(e, true);
        // The pupil's phones are replaced only if the import staged some for at least one pupil.
        // With an empty store the deletion would leave him without phones and bring none in
        // return. The options below follow the same rule.
        if (TelephonesImport && StockageNombreRecords(TelephonesImport) != 0 && StockageAllerAuRecord(t, ligne.Eleve)) {
            SupprimerTelephonesEleveGep();
            AppliquerTelephonesImportGep(ligne.Eleve, ligne.Eleve);
        }
        if (OptionsImport && StockageNombreRecords(OptionsImport) != 0 && StockageAllerAuRecord(t, ligne.Eleve)) {
            SupprimerOptionsEleve(1);
            SupprimerOptionsEleve(0);
            AppliquerOptionsImportGep(ligne.Eleve, ligne.Eleve);
        }
        // his staged row waited on the image: it names him now, for the steps after the answer
        NommerEleveDeLaLigneImport(LigneImportDeLImage(numeroImage), ligne.Eleve);
    }
    if (vyx.NouveauxEleves) NommerEleveDeLaLigneImport(LigneImportDeLImage(numeroImage), 0);
    StockageAllerAuRecord(t, ligne.Eleve);
    return ecrit;
}

// A refused row of the timetable import: with the new-pupils choice, a pupil made from the image in
// the base class of his staged class (none when that class has no base class), with his options and
// groups, and named by his staged row; his record number, 0 when none was made. The update alone
// leaves the base pupil untouched and his staged row naming nobody. With both choices the new pupil
// keeps his row: emptied, the row would lose the pupil just made.
uint32_t RefuserLigneEmploiDuTemps(const ImportVyxPourCorrespondances& vyx, const LigneCorrespondanceEleve& ligne, uint32_t numeroImage,
                                   const Eleve& image, bool& creationRatee) {
    // Returning 0 has two meanings, no pupil wanted and creation failed; this flag tells them
    // apart for the caller, who reports only the second.
    creationRatee = false;
    const uint32_t rangee = LigneImportDeLImage(numeroImage);
    if (!vyx.NouveauxEleves) {
        if (vyx.MiseAJourEleves) NommerEleveDeLaLigneImport(rangee, 0);
        return 0;
    }
    // a staged row that cannot be read makes no pupil, and is reported as a failed creation
    creationRatee = true;
    // The flag is already up, so every return of 0 from here on counts as a failure until the
    // pupil exists.
    if (rangee == 0 || !ImportClasses) return 0;
    LigneImportEleve staged{};
    StockageLireRecord(ImportEleves, rangee, &staged, sizeof staged);
    uint32_t classe = 0;
    {
        // Both positions come back at the end of the block: the search moves the staged classes,
        // and ClassesTrouverParIdent moves the base classes.
        TPositionSauvee position(ImportClasses);
        TPositionSauvee positionClasses(UniteClasses().Table());
        EnregistrementCourant<LigneImportClasse>(ImportClasses).Ident = staged.Classe;
        StockageChercherCle(ImportClasses, kIndexImportIdent);
        // without a staged class that has a base class, the user's new pupil is made without one
        const LigneImportClasse& c = EnregistrementCourant<LigneImportClasse>(ImportClasses);
        // The search may stop on the nearest row (status 2), hence the comparison of the ident. A
        // staged class 12 that is missing might land on 13, fail the test and leave the class at
        // 0.
        if ((StockageStatut == 1 || StockageStatut == 2) && c.Ident == staged.Classe && c.Classe != 0 && ClassesTrouverParIdent(c.Classe))
            classe = StockageNumeroRecordCourant(UniteClasses().Table());
    }
    Eleve copie = image;
    // Name, first name and birth date come from the row and take the place of the image's, so the
    // pupil bears the identity that was proposed.
    copie.Nom = ligne.Nom;
    copie.Prenom = ligne.Prenom;
    copie.DateNaissance = ligne.DateNaissance;
    if (!CreerEleveDepuisEnregistrement(copie, classe)) return 0;
    creationRatee = false;
    TTableStockage* t = TableElevesCorrespondances();
    const uint32_t eleve = StockageNumeroRecordCourant(t);
    // Options and groups were staged under the image's number, which is why it is the owner here
    // rather than the new pupil.
    AppliquerOptionsImportGep(numeroImage, eleve);
    AppliquerGroupesImport(numeroImage, eleve);
    NommerEleveDeLaLigneImport(rangee, eleve);
    StockageAllerAuRecord(t, eleve);
    return eleve;
}

} // namespace

bool CreerCorrespondancesEleves() {
    StatutSauve statut;
    // Also drops the reports and the duplicate flag of an earlier import, so each one starts from
    // nothing.
    LibererCorrespondancesEleves();
    if (!CreerStore<LigneCorrespondanceEleve>(CorrespondancesEleves, 1) ||
        !DefinirIndexIdentite<LigneCorrespondanceEleve>(CorrespondancesEleves, kIndexCorrespondancesIdentite)) {
        // A store whose index could not be defined is given up: without the unique key it would
        // accept the same identity twice.
        LibererCorrespondancesEleves();
        return false;
    }
    return true;
}

void LibererCorrespondancesEleves() {
    // Leaves the images and the other side stores alone; LibererDonneesImportEleves releases
    // those.
    StockageLibererTable(CorrespondancesEleves);
    CorrespondancesEleves = nullptr;
    Signalements.clear();
    DernierePropositionEnDouble = false;
}

uint32_t NombreCorrespondancesEleves() { return CorrespondancesEleves ? StockageNombreRecords(CorrespondancesEleves) : 0; }

bool CreerDonneesImportEleves() {
    StatutSauve statut;
    // The chain stops at the first failure and whatever was created is then released, so the six
    // stores exist together or not at all. DonneesImportElevesExistent depends on this, as it
    // looks at one of them only.
    const bool ok = CreerStore<Eleve>(ImagesEleves, 1) && DefinirIndexIdentite<Eleve>(ImagesEleves, kIndexImagesIdentite) &&
                    CreerStore<TelephoneEleve>(TelephonesImport, 0) && CreerStore<LigneOptionImport>(OptionsImport, 0) &&
                    CreerStore<LigneGroupeImport>(GroupesImport, 0) && CreerStore<Responsables>(ResponsablesImport, 0) &&
                    CreerStore<LigneClasseImage>(ClassesImages, 1) &&
                    StockageDefinirIndex(ClassesImages, kIndexClassesImagesImage, 1, true) &&
                    StockageDefinirPartieCle(ClassesImages, kIndexClassesImagesImage, 1,
                                             &EnregistrementCourant<LigneClasseImage>(ClassesImages).Image, 4, ComparerCardinal);
    if (!ok) LibererDonneesImportEleves();
    return ok;
}

void LibererDonneesImportEleves() {
    // Works on the addresses of the globals, so each pointer is reset and not merely a copy; a
    // second call then meets null pointers.
    for (TTableStockage** t : {&ImagesEleves, &TelephonesImport, &OptionsImport, &GroupesImport, &ResponsablesImport, &ClassesImages}) {
        StockageLibererTable(*t);
        *t = nullptr;
    }
}

bool DonneesImportElevesExistent() { return ImagesEleves != nullptr; }

bool ProposerEleveParNumero(const std::string& nom, const std::string& prenom, int32_t numeroGEP,
                            const std::string& numeroNational, double dateNaissance) {
    if (!CorrespondancesEleves) return false;
    StatutSauve statut;
    PreparerLigne(nom, prenom, dateNaissance);
    // A national number decides alone: when it is given and no current pupil holds it, the result
    // is false and the GEP number is not tried.
    if (!numeroNational.empty()) {
        ElevesTrouverParNumeroNational(numeroNational);
        // Homonymous numbers in the index: the first current pupil holding exactly this one.
        for (bool ok = EleveAtteint(); ok; ok = ElevesSuivantParNumeroNational()) {
            const Eleve& e = EleveCourant();
            // Two comparisons with different roles: the walk ends at the first number that
            // ChainesDifferentes tells apart, while only a strictly equal one is accepted. A
            // number equal for the first but not for the second is stepped over. Pupils kept for
            // the history are stepped over as well.
            if (ChainesDifferentes(e.NumeroNational.Texte(), numeroNational)) break;
            if (e.NumeroNational.Texte() == numeroNational && !e.Historique) return Proposer(nom, prenom, dateNaissance);
        }
        return false;
    }
    if (numeroGEP > 0) {
        ElevesTrouverParNumeroGEP(numeroGEP, CodeEtablissementGEPEnCours);
        // The search may stop at a neighbouring record, so both the number and the establishment
        // code are compared again before the pupil is proposed.
        if (EleveAtteint() && EleveCourant().NumeroGEP == numeroGEP && EleveCourant().CodeGEP.Texte() == CodeEtablissementGEPEnCours)
            return Proposer(nom, prenom, dateNaissance);
    }
    return false;
}

bool ProposerEleveParIdentite(const std::string& nom, const std::string& prenom, uint32_t classe,
                              const std::string& /*numeroNational*/, double dateNaissance) {
    if (!CorrespondancesEleves) return false;
    StatutSauve statut;
    PreparerLigne(nom, prenom, dateNaissance);
    TTableStockage* t = TableElevesCorrespondances();
    // First try, by name and first name. The date given is 0, so the search counts on reaching the
    // nearest record and the date found is not compared.
    ElevesTrouverParNomPrenomDate(nom, prenom, 0);
    if (EleveAtteint()) {
        const Eleve& e = EleveCourant();
        if (!e.Historique && e.Nom.Texte() == nom && e.Prenom.Texte() == prenom) {
            // A pupil of the same full name in another class ends the matter; the search by birth
            // date below is not tried for him.
            if (ClasseDeLAnnee(StockageNumeroRecordCourant(t)) != classe) return false;
            return Proposer(nom, prenom, dateNaissance);
        }
    }
    // Second try, by name and birth date with an empty first name. It catches a first name spelt
    // differently, and the checks below reject a neighbour of another name or date.
    ElevesTrouverParNomPrenomDate(nom, "", dateNaissance);
    if (!EleveAtteint()) return false;
    const Eleve& e = EleveCourant();
    if (e.Historique || e.Nom.Texte() != nom || e.DateNaissance != dateNaissance) return false;
    // Name, birth date and class are shared by twins: another first name is shown for the user to
    // accept, never taken by default, or the default would write one twin over the other.
    const bool memePrenom = !ChainesDifferentes(e.Prenom.Texte(), prenom);
    if (ClasseDeLAnnee(StockageNumeroRecordCourant(t)) != classe) return false;
    // With the same name, date and class but another first name, the row is added with Accepte at
    // 0, and left at that it counts as refused when the answers are applied.
    return Proposer(nom, prenom, dateNaissance, memePrenom);
}

bool ProposerEleve(uint32_t eleve, const std::string& nom, const std::string& prenom, double dateNaissance) {
    // The caller names the base pupil, so identity and class are not compared. If the row is
    // accepted, the imported name, first name and birth date replace his.
    if (!CorrespondancesEleves || !EnregistrementExiste(UniteEleves(), eleve)) return false;
    StatutSauve statut;
    PreparerLigne(nom, prenom, dateNaissance);
    StockageAllerAuRecord(TableElevesCorrespondances(), eleve);
    return Proposer(nom, prenom, dateNaissance);
}

bool AjouterImageEleve(const Eleve& image, uint32_t classe) {
    // To be called right after the proposal the image belongs to: the duplicate flag refers to the
    // last proposal only.
    if (!DonneesImportElevesExistent()) return false;
    StatutSauve statut;
    EnregistrementCourant<Eleve>(ImagesEleves) = image;
    if (!StockageAjouterRecord(ImagesEleves)) {
        // One duplicate gives one report. When the proposal was refused and its image is too,
        // neither store has gained a row, so the pairing by order still holds. The flag is lowered
        // on each way out, so it can't silence the report of a later pupil.
        if (!DernierePropositionEnDouble)
            Signaler(MotifSignalementCorrespondance::IdentiteEnDouble, image.Nom.Texte(), image.Prenom.Texte(), image.DateNaissance, 0);
        DernierePropositionEnDouble = false;
        return false;
    }
    DernierePropositionEnDouble = false;
    // Keyed by the image's number, which is current just after the addition; the class of a new
    // pupil is found again through it.
    EnregistrementCourant<LigneClasseImage>(ClassesImages) = {StockageNumeroRecordCourant(ImagesEleves), classe};
    return StockageAjouterRecord(ClassesImages);
}

uint32_t DerniereImageEleve() {
    // The class rows are added one per image, so the last of them names the last image. The number
    // returned is the image's and not that of the class row.
    if (!ClassesImages || !StockageAllerAuDernier(ClassesImages, 0)) return 0;
    return EnregistrementCourant<LigneClasseImage>(ClassesImages).Image;
}

const std::vector<SignalementCorrespondanceEleve>& SignalementsCorrespondancesEleves() { return Signalements; }

namespace {
// Whether a store's identity index holds the name, first name and birth date; its position kept.
template <typename Ligne, typename Magasin>
bool IdentiteEnAttenteCorrespondances(Magasin* magasin, uint32_t index, const std::string& nom, const std::string& prenom, double dateNaissance) {
    // Without the store nothing can be waiting.
    if (!magasin) return false;
    StatutSauve statut;
    TPositionSauvee position(magasin);
    Ligne& b = EnregistrementCourant<Ligne>(magasin);
    // The key is laid over the store's current buffer, so a row being prepared there is
    // overwritten.
    b.Nom.Affecter(nom);
    b.Prenom.Affecter(prenom);
    b.DateNaissance = dateNaissance;
    StockageChercherCle(magasin, index);
    // The comparison is made before the destructors put the caller's status back, so it sees the
    // result of this search. Only an exact match counts, not a neighbour.
    return StockageStatut == 1;
}
} // namespace

bool ImageEleveEnAttente(const std::string& nom, const std::string& prenom, double dateNaissance) {
    return IdentiteEnAttenteCorrespondances<Eleve>(ImagesEleves, kIndexImagesIdentite, nom, prenom, dateNaissance);
}

bool PropositionEleveEnAttente(const std::string& nom, const std::string& prenom, double dateNaissance) {
    return IdentiteEnAttenteCorrespondances<LigneCorrespondanceEleve>(CorrespondancesEleves, kIndexCorrespondancesIdentite, nom, prenom, dateNaissance);
}

namespace {
template <typename Ligne>
uint32_t AjouterDansStore(TTableStockage* t, const Ligne& l) {
    // Shared by the four additions below: 0 means that the store is missing or refused the row,
    // any other value is the row's record number. The caller's status is kept.
    if (!t) return 0;
    StatutSauve statut;
    EnregistrementCourant<Ligne>(t) = l;
    return StockageAjouterRecord(t) ? StockageNumeroRecordCourant(t) : 0;
}
} // namespace

// The number returned is what the pupil's image must carry in Responsables, for
// LireResponsablesImage to find the record again.
uint32_t AjouterResponsablesImport(const Responsables& image) { return AjouterDansStore(ResponsablesImport, image); }
bool AjouterTelephoneImport(const TelephoneEleve& telephone) { return AjouterDansStore(TelephonesImport, telephone) != 0; }
bool AjouterOptionImport(const LigneOptionImport& option) { return AjouterDansStore(OptionsImport, option) != 0; }
bool AjouterGroupeImport(const LigneGroupeImport& groupe) { return AjouterDansStore(GroupesImport, groupe) != 0; }

uint32_t ChercherResponsablesIdentiques(const Responsables& image) {
    TTableStockage* t = UniteResponsables().Table();
    if (!t) return 0;
    TPositionSauvee position(t);
    // Goes through the whole table until the first identical record, so the cost grows with the
    // number of guardians. The position is restored on return and the caller has to move to the
    // record itself.
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        if (ResponsablesIdentiques(ResponsablesCourant(), image)) return StockageNumeroRecordCourant(t);
    return 0;
}

void FusionnerImageEleveSconet(const Eleve& image, Eleve& e) {
    std::string second = image.Prenom2.Texte(), troisieme = image.Prenom3.Texte();
    // The other first names are settled from the image's and the pupil's present ones before being
    // stored, so they don't follow the rule of the fields below.
    NettoyerAutresPrenoms(image.Prenom.Texte(), e.Prenom2.Texte(), e.Prenom3.Texte(), second, troisieme);
    e.Prenom2.Affecter(second);
    e.Prenom3.Affecter(troisieme);
    // Texts and numbers follow one rule: an empty or zero value in the image means nothing was
    // given, and the base keeps its own. A base town with an empty one in the image stays; a
    // filled one replaces it. An import can therefore not clear these fields.
    auto texte = [](auto& champ, const auto& valeur) {
        if (valeur.Longueur) champ = valeur;
    };
    auto nombre = [](auto& champ, auto valeur) {
        if (valeur != 0) champ = valeur;
    };
    nombre(e.NumeroGEP, image.NumeroGEP);
    texte(e.NumeroNational, image.NumeroNational);
    nombre(e.DateNaissance, image.DateNaissance);
    nombre(e.LieuNaissance, image.LieuNaissance);
    nombre(e.Nationalite, image.Nationalite);
    nombre(e.DateSortie, image.DateSortie);
    nombre(e.DateEntree, image.DateEntree);
    nombre(e.DernierEtablissement, image.DernierEtablissement);
    texte(e.Portable, image.Portable);
    texte(e.Email, image.Email);
    for (int i = 0; i < 4; ++i) texte(e.Adresse[i], image.Adresse[i]);
    texte(e.CodePostal, image.CodePostal);
    texte(e.Ville, image.Ville);
    nombre(e.Pays, image.Pays);
    nombre(e.Statut, image.Statut);
    nombre(e.AnneePrecedente.Etablissement, image.AnneePrecedente.Etablissement);
    nombre(e.AnneeCourante.Mef, image.AnneeCourante.Mef);
    nombre(e.AnneePrecedente.Mef, image.AnneePrecedente.Mef);
    nombre(e.AnneeCourante.Regime, image.AnneeCourante.Regime);
    nombre(e.ClassePrecedente, image.ClassePrecedente);
    // Sex and the repeating mark are taken as they are, since their zero may be a real answer.
    e.Sexe = image.Sexe;
    e.AnneeCourante.Redoublant = image.AnneeCourante.Redoublant;
    // Tested after the mobile number was merged: a pupil whose number was already in the base also
    // takes the image's consent, and one without a number keeps his former value.
    if (e.Portable.Longueur) e.SmsAutorise = image.SmsAutorise;
}

void FusionnerImageEleveTexte(const Eleve& image, Eleve& e) {
    FusionnerImageEleveSconet(image, e);
    // The levels and the first-aid mark overwrite even with 0, whereas login, password and company
    // below are replaced only by a filled value.
    e.NiveauASSR = image.NiveauASSR;
    e.NiveauB2I = image.NiveauB2I;
    e.Secourisme = image.Secourisme;
    if (image.LoginInternet.Longueur) e.LoginInternet = image.LoginInternet;
    if (image.MotDePasse.Longueur) e.MotDePasse = image.MotDePasse;
    if (image.Entreprise != 0) e.Entreprise = image.Entreprise;
    e.Extrait = 1;
}

void FusionnerImageResponsables(const Responsables& image, Responsables& r) {
    auto texte = [](auto& champ, const auto& valeur) {
        if (valeur.Longueur) champ = valeur;
    };
    for (int k = 0; k < 2; ++k) {
        const BlocResponsable& i = image.R[k];
        BlocResponsable& b = r.R[k];
        // A block without name and first names is no guardian: skipping it keeps the one the base
        // has in that place. The blocks are matched by place, not by name.
        if (!i.Nom.Longueur && !i.Prenoms.Longueur) continue;
        // Both parts of the name are replaced together, so an empty first name in the image clears
        // the old one and the names of two persons don't mix.
        b.Nom = i.Nom;
        b.Prenoms = i.Prenoms;
        if (i.Civilite != 0) b.Civilite = i.Civilite;
        texte(b.Adresse1, i.Adresse1);
        texte(b.Adresse2, i.Adresse2);
        texte(b.CodePostal, i.CodePostal);
        texte(b.Ville, i.Ville);
        texte(b.Email, i.Email);
        if (i.Pays != 0) b.Pays = i.Pays;
        texte(b.TelFixe, i.TelFixe);
        texte(b.TelPortable, i.TelPortable);
        texte(b.TelBureau, i.TelBureau);
        texte(b.LoginCrypte, i.LoginCrypte);
        texte(b.MotDePasse, i.MotDePasse);
        b.ResponsableUnique = i.ResponsableUnique;
        b.DestinataireCourrier = i.DestinataireCourrier;
        // With a second guardian present the first can't be the only one. This runs in the second
        // round, after the first block took the image's mark, so it has the last word.
        if (k == 1) r.R[0].ResponsableUnique = 0;
    }
}

std::vector<IssueCorrespondanceEleve> AppliquerCorrespondancesEleves(ModeCorrespondanceEleves mode) {
    std::vector<IssueCorrespondanceEleve> issues;
    // Without images there is nothing to write, and an empty list comes back; rows alone can't be
    // applied.
    if (!CorrespondancesEleves || !ImagesEleves || StockageNombreRecords(ImagesEleves) == 0) return issues;
    StatutSauve statut;
    TTableStockage* t = TableElevesCorrespondances();
    TPositionSauvee position(t);
    // the flags of an import that is not running count as empty
    const ImportGEPPourCorrespondances gep = mode == ModeCorrespondanceEleves::Gep && ImportGEPEnCours ? *ImportGEPEnCours
                                                                                                         : ImportGEPPourCorrespondances{};
    const ImportVyxPourCorrespondances vyx =
        mode == ModeCorrespondanceEleves::EmploiDuTemps && ImportVyxEnCours ? *ImportVyxEnCours : ImportVyxPourCorrespondances{};
    // Rows and images paired by their record order.
    std::vector<uint32_t> lignes, images;
    // The numbers of rows and images are listed before anything is applied, so the work on each
    // pair can search the stores freely.
    for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, 0); ok; ok = StockageAllerAuSuivant(CorrespondancesEleves, 0))
        lignes.push_back(StockageNumeroRecordCourant(CorrespondancesEleves));
    for (bool ok = StockageAllerAuPremier(ImagesEleves, 0); ok; ok = StockageAllerAuSuivant(ImagesEleves, 0))
        images.push_back(StockageNumeroRecordCourant(ImagesEleves));
    // The i-th row belongs to the i-th image, and rows or images beyond the shorter list are left
    // out. Rows 1, 2, 3 with images 1, 2 give two pairs.
    for (size_t i = 0; i < lignes.size() && i < images.size(); ++i) {
        LigneCorrespondanceEleve ligne{};
        Eleve image{};
        StockageLireRecord(CorrespondancesEleves, lignes[i], &ligne, sizeof ligne);
        StockageLireRecord(ImagesEleves, images[i], &image, sizeof image);
        // The last field, the pupil kept or created, starts at 0 and stays so when nobody was
        // updated or made.
        IssueCorrespondanceEleve issue{lignes[i], images[i], ligne.Eleve, ligne.Accepte != 0, 0};
        if (issue.Acceptee) {
            bool ecrit = false;
            // A pupil deleted since the proposal can't be reached: ecrit stays false and the row
            // is reported as a refused update.
            if (StockageAllerAuRecord(t, ligne.Eleve)) {
                if (mode == ModeCorrespondanceEleves::Gep) {
                    ecrit = AccepterLigneGep(gep, ligne, image);
                } else if (mode == ModeCorrespondanceEleves::Texte) {
                    ecrit = AccepterLigneTexte(ligne, images[i], image);
                } else if (mode == ModeCorrespondanceEleves::EmploiDuTemps) {
                    ecrit = AccepterLigneEmploiDuTemps(vyx, ligne, images[i], image);
                } else {
                    // The remaining mode merges into a copy of the base record, so the fields the
                    // image lacks survive; GEP and timetable updates replace the record instead.
                    Eleve e = EleveCourant();
                    FusionnerImageEleveSconet(image, e);
                    ecrit = ModifierEleve(e, true);
                }
                // Whatever the mode did, the row's identity is applied last, and only where it
                // differs. The table is placed again as the handlers may have moved it.
                if (StockageAllerAuRecord(t, ligne.Eleve)) {
                    // The call stands before the && so that it runs even after an earlier failure;
                    // written the other way round, one refusal would skip the remaining
                    // corrections.
                    if (EleveCourant().Nom.Texte() != ligne.Nom.Texte()) ecrit = ModifierNomEleve(ligne.Nom.Texte()) && ecrit;
                    if (EleveCourant().Prenom.Texte() != ligne.Prenom.Texte()) ecrit = ModifierPrenomEleve(ligne.Prenom.Texte()) && ecrit;
                    if (EleveCourant().DateNaissance != ligne.DateNaissance)
                        ecrit = ModifierDateNaissanceEleve(ligne.DateNaissance) && ecrit;
                    issue.EleveRetenu = ligne.Eleve;
                } else {
                    ecrit = false;
                }
            }
            // One report per row at most, however many of its steps were refused. Those that
            // succeeded are kept.
            if (!ecrit)
                Signaler(MotifSignalementCorrespondance::MiseAJourRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                         ligne.Eleve);
        } else if (mode == ModeCorrespondanceEleves::Texte) {
            issue.EleveRetenu = RefuserLigneTexte(images[i], image);
            if (issue.EleveRetenu == 0)
                Signaler(MotifSignalementCorrespondance::CreationRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                         ligne.Eleve);
        } else if (mode == ModeCorrespondanceEleves::EmploiDuTemps) {
            bool ratee = false;
            issue.EleveRetenu = RefuserLigneEmploiDuTemps(vyx, ligne, images[i], image, ratee);
            // A pupil nobody asked to create also gives 0, so the separate flag decides on the
            // report and not the number.
            if (ratee)
                Signaler(MotifSignalementCorrespondance::CreationRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                         ligne.Eleve);
        } else if (mode == ModeCorrespondanceEleves::Gep) {
            // the update's line first: the proposed pupil goes back among those the files lack
            if (gep.MiseAJourEleves && gep.ResponsablesLus && gep.ElevesHorsGEPMAJ)
                LongSetAjouter(EleveIdentParHandle(ligne.Eleve), *gep.ElevesHorsGEPMAJ);
            uint32_t classe = 0;
            // The class comes from the running import, looked up by name and first name. When it
            // answers false no pupil is made, no failure is reported and EleveRetenu stays 0.
            if (gep.NouveauxEleves && gep.ClasseNouvelEleve(ligne.Nom.Texte(), ligne.Prenom.Texte(), classe)) {
                Eleve copie = image;
                if (CreerEleveDepuisEnregistrement(copie, classe)) {
                    // Read while the pupil just created is current, before the phones and options
                    // are added.
                    issue.EleveRetenu = StockageNumeroRecordCourant(t);
                    // The rows of a new pupil are staged under his image, unlike those of an
                    // accepted update, which are owned by the base pupil.
                    AppliquerTelephonesImportGep(images[i], issue.EleveRetenu);
                    AppliquerOptionsImportGep(images[i], issue.EleveRetenu);
                    AppliquerGroupesImageGep(images[i], issue.EleveRetenu);
                } else {
                    Signaler(MotifSignalementCorrespondance::CreationRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                             ligne.Eleve);
                }
            }
        } else {
            uint32_t classe = 0;
            EnregistrementCourant<LigneClasseImage>(ClassesImages).Image = images[i];
            StockageChercherCle(ClassesImages, kIndexClassesImagesImage);
            // The class staged with the image counts only on an exact match; otherwise the
            // creation receives 0.
            if (StockageStatut == 1) classe = EnregistrementCourant<LigneClasseImage>(ClassesImages).Classe;
            Eleve copie = image;
            if (CreerEleveDepuisEnregistrement(copie, classe)) {
                issue.EleveRetenu = StockageNumeroRecordCourant(t);
                // Brings in the groups of the staged timetable tables, if there are any; phones,
                // options and guardians are not applied in this mode.
                AppliquerGroupesImport(images[i], issue.EleveRetenu);
            } else {
                Signaler(MotifSignalementCorrespondance::CreationRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                         ligne.Eleve);
            }
        }
        // Every pair yields an entry, refused and failed ones included, so the result follows the
        // order of the pairs.
        issues.push_back(issue);
    }
    // The stores and reports are left standing for the caller to consult; releasing them is a
    // separate call.
    return issues;
}

// Nothing to prepare: the stores are created when an import asks for them.
void InitialiserCorrespondancesEleves() {}
void FinaliserCorrespondancesEleves() {
    // Both releases are needed, since the correspondence store and the side stores are freed
    // separately.
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
}

} // namespace tvl
