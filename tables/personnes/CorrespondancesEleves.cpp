#include "tables/personnes/CorrespondancesEleves.h"

#include <initializer_list>

#include "foundation/ComparateursCles.h"
#include "tables/personnes/IdentitesEleve.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/EcnDonnee.h"

namespace tvl {

TTableStockage* CorrespondancesEleves = nullptr;
TTableStockage* ImagesEleves = nullptr;
TTableStockage* TelephonesImport = nullptr;
TTableStockage* OptionsImport = nullptr;
TTableStockage* GroupesImport = nullptr;
TTableStockage* ResponsablesImport = nullptr;
TTableStockage* ClassesImages = nullptr;

std::string CodeEtablissementGEPEnCours;
ImportGEPPourCorrespondances* ImportGEPEnCours = nullptr;

namespace {

std::vector<SignalementCorrespondanceEleve> Signalements;
// The last proposal was refused for its identity: its image will be, and is not reported twice.
bool DernierePropositionEnDouble = false;

// The record store's per-thread status, as the caller left it, put back on leaving.
class StatutSauve {
public:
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
    StockageLibererTable(t);
    t = nullptr;
    return StockageCreerTable(t, 0, sizeof(Ligne), nombreIndex);
}

// Unique (name, first name, birth date) over a record holding them, as the pupils table's.
template <typename Ligne>
bool DefinirIndexIdentite(TTableStockage* t, uint32_t index) {
    Ligne& b = EnregistrementCourant<Ligne>(t);
    return StockageDefinirIndex(t, index, 3, true) &&
           StockageDefinirPartieCle(t, index, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte) &&
           StockageDefinirPartieCle(t, index, 2, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte) &&
           StockageDefinirPartieCle(t, index, 3, &b.DateNaissance, sizeof b.DateNaissance, ComparerReels);
}

TTableStockage* TableElevesCorrespondances() { return UniteEleves().Table(); }

// The pupil's class over the school year.
uint32_t ClasseDeLAnnee(uint32_t eleve) {
    const CalendrierBase c = LireCalendrier();
    return LireClasseEleveEntreDates(eleve, c.PremierJour, c.PremierJour + 364);
}

// A search of the pupils table reached a record (the key's or the nearest one).
bool EleveAtteint() { return (StockageStatut == 1 || StockageStatut == 2) && StockageNumeroRecordCourant(TableElevesCorrespondances()) != 0; }

void Signaler(MotifSignalementCorrespondance motif, const std::string& nom, const std::string& prenom, double date,
              uint32_t eleve) {
    Signalements.push_back({motif, nom, prenom, date, eleve});
}

// Adds the row in the buffer for the current pupil, preselected or not; a row whose identity is
// already there is refused by the key and reported, and still counts as a proposal.
bool Proposer(const std::string& nom, const std::string& prenom, double date, bool accepte = true) {
    if (!CorrespondancesEleves) return false;
    if (!DonneesImportElevesExistent() && !CreerDonneesImportEleves()) return false;
    const uint32_t eleve = StockageNumeroRecordCourant(TableElevesCorrespondances());
    LigneCorrespondanceEleve& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
    l.Eleve = eleve;
    l.Accepte = accepte ? 1 : 0;
    DernierePropositionEnDouble = false;
    if (!StockageAjouterRecord(CorrespondancesEleves)) {
        DernierePropositionEnDouble = StockageStatut == -2;
        Signaler(MotifSignalementCorrespondance::IdentiteEnDouble, nom, prenom, date, eleve);
    }
    StockageAllerAuRecord(TableElevesCorrespondances(), eleve);
    return true;
}

void PreparerLigne(const std::string& nom, const std::string& prenom, double date) {
    LigneCorrespondanceEleve& l = EnregistrementCourant<LigneCorrespondanceEleve>(CorrespondancesEleves);
    l = {};
    l.Nom.Affecter(nom);
    l.Prenom.Affecter(prenom);
    l.DateNaissance = date;
}

// The pupils of ImportElevesGroupes staged for the image go into their base groups over the year.
void AppliquerGroupesImport(uint32_t image, uint32_t eleve) {
    if (!ImportElevesGroupes || !ImportGroupes) return;
    const CalendrierBase c = LireCalendrier();
    std::vector<int32_t> groupes;
    {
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
        if (StockageStatut != 1) continue;
        const uint32_t groupe = EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Groupe;
        if (groupe != 0 && EnregistrementExiste(UniteGroupes(), groupe)) GroupeAjouterEleve(eleve, groupe, c.PremierJour, c.DernierJour);
    }
}


// The phones and options of the stores whose owner is `proprietaire`, created for the pupil.
void AppliquerTelephonesImportGep(uint32_t proprietaire, uint32_t eleve) {
    if (!TelephonesImport) return;
    std::vector<TelephoneEleve> v;
    {
        TPositionSauvee position(TelephonesImport);
        for (bool ok = StockageAllerAuPremier(TelephonesImport, 0); ok; ok = StockageAllerAuSuivant(TelephonesImport, 0))
            if (EnregistrementCourant<TelephoneEleve>(TelephonesImport).Eleve == proprietaire)
                v.push_back(EnregistrementCourant<TelephoneEleve>(TelephonesImport));
    }
    for (const TelephoneEleve& t : v) CreerTelephoneEleve(eleve, t.Numero, t.Nom.Texte(), t.Domicile.Texte(), t.Bureau.Texte());
}

void AppliquerOptionsImportGep(uint32_t proprietaire, uint32_t eleve) {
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
    bool ecrit = true;
    TTableStockage* t = TableElevesCorrespondances();
    if (gep.MiseAJourEleves && StockageAllerAuRecord(t, ligne.Eleve)) {
        Eleve e = image;
        e.CleFichier = EleveCourant().CleFichier;
        e.Ident = EleveCourant().Ident;
        ecrit = ModifierEleve(e, true);
        if (gep.Responsables && StockageAllerAuRecord(t, ligne.Eleve)) {
            SupprimerTelephonesEleveGep();
            AppliquerTelephonesImportGep(ligne.Eleve, ligne.Eleve);
        }
        if (gep.Scolarite && StockageAllerAuRecord(t, ligne.Eleve)) {
            SupprimerOptionsEleve(1);
            SupprimerOptionsEleve(0);
            AppliquerOptionsImportGep(ligne.Eleve, ligne.Eleve);
        }
    }
    if (gep.NouveauxEleves) {
        if (gep.ElevesHorsGEP) LongSetSupprimer(EleveIdentParHandle(ligne.Eleve), *gep.ElevesHorsGEP);
        gep.RetirerNouvelEleve(ligne.Nom.Texte(), ligne.Prenom.Texte());
    }
    return ecrit;
}

} // namespace

bool CreerCorrespondancesEleves() {
    StatutSauve statut;
    LibererCorrespondancesEleves();
    if (!CreerStore<LigneCorrespondanceEleve>(CorrespondancesEleves, 1) ||
        !DefinirIndexIdentite<LigneCorrespondanceEleve>(CorrespondancesEleves, kIndexCorrespondancesIdentite)) {
        LibererCorrespondancesEleves();
        return false;
    }
    return true;
}

void LibererCorrespondancesEleves() {
    StockageLibererTable(CorrespondancesEleves);
    CorrespondancesEleves = nullptr;
    Signalements.clear();
    DernierePropositionEnDouble = false;
}

uint32_t NombreCorrespondancesEleves() { return CorrespondancesEleves ? StockageNombreRecords(CorrespondancesEleves) : 0; }

bool CreerDonneesImportEleves() {
    StatutSauve statut;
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
    if (!numeroNational.empty()) {
        ElevesTrouverParNumeroNational(numeroNational);
        // Homonymous numbers in the index: the first current pupil holding exactly this one.
        for (bool ok = EleveAtteint(); ok; ok = ElevesSuivantParNumeroNational()) {
            const Eleve& e = EleveCourant();
            if (ChainesDifferentes(e.NumeroNational.Texte(), numeroNational)) break;
            if (e.NumeroNational.Texte() == numeroNational && !e.Historique) return Proposer(nom, prenom, dateNaissance);
        }
        return false;
    }
    if (numeroGEP > 0) {
        ElevesTrouverParNumeroGEP(numeroGEP, CodeEtablissementGEPEnCours);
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
    ElevesTrouverParNomPrenomDate(nom, prenom, 0);
    if (EleveAtteint()) {
        const Eleve& e = EleveCourant();
        if (!e.Historique && e.Nom.Texte() == nom && e.Prenom.Texte() == prenom) {
            if (ClasseDeLAnnee(StockageNumeroRecordCourant(t)) != classe) return false;
            return Proposer(nom, prenom, dateNaissance);
        }
    }
    ElevesTrouverParNomPrenomDate(nom, "", dateNaissance);
    if (!EleveAtteint()) return false;
    const Eleve& e = EleveCourant();
    if (e.Historique || e.Nom.Texte() != nom || e.DateNaissance != dateNaissance) return false;
    // Name, birth date and class are shared by twins: another first name is shown for the user to
    // accept, never taken by default, or the default would write one twin over the other.
    const bool memePrenom = !ChainesDifferentes(e.Prenom.Texte(), prenom);
    if (ClasseDeLAnnee(StockageNumeroRecordCourant(t)) != classe) return false;
    return Proposer(nom, prenom, dateNaissance, memePrenom);
}

bool ProposerEleve(uint32_t eleve, const std::string& nom, const std::string& prenom, double dateNaissance) {
    if (!CorrespondancesEleves || !EnregistrementExiste(UniteEleves(), eleve)) return false;
    StatutSauve statut;
    PreparerLigne(nom, prenom, dateNaissance);
    StockageAllerAuRecord(TableElevesCorrespondances(), eleve);
    return Proposer(nom, prenom, dateNaissance);
}

bool AjouterImageEleve(const Eleve& image, uint32_t classe) {
    if (!DonneesImportElevesExistent()) return false;
    StatutSauve statut;
    EnregistrementCourant<Eleve>(ImagesEleves) = image;
    if (!StockageAjouterRecord(ImagesEleves)) {
        if (!DernierePropositionEnDouble)
            Signaler(MotifSignalementCorrespondance::IdentiteEnDouble, image.Nom.Texte(), image.Prenom.Texte(), image.DateNaissance, 0);
        DernierePropositionEnDouble = false;
        return false;
    }
    DernierePropositionEnDouble = false;
    EnregistrementCourant<LigneClasseImage>(ClassesImages) = {StockageNumeroRecordCourant(ImagesEleves), classe};
    return StockageAjouterRecord(ClassesImages);
}

uint32_t DerniereImageEleve() {
    if (!ClassesImages || !StockageAllerAuDernier(ClassesImages, 0)) return 0;
    return EnregistrementCourant<LigneClasseImage>(ClassesImages).Image;
}

const std::vector<SignalementCorrespondanceEleve>& SignalementsCorrespondancesEleves() { return Signalements; }

void FusionnerImageEleveSconet(const Eleve& image, Eleve& e) {
    std::string second = image.Prenom2.Texte(), troisieme = image.Prenom3.Texte();
    NettoyerAutresPrenoms(image.Prenom.Texte(), e.Prenom2.Texte(), e.Prenom3.Texte(), second, troisieme);
    e.Prenom2.Affecter(second);
    e.Prenom3.Affecter(troisieme);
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
    e.Sexe = image.Sexe;
    e.AnneeCourante.Redoublant = image.AnneeCourante.Redoublant;
    if (e.Portable.Longueur) e.SmsAutorise = image.SmsAutorise;
}

std::vector<IssueCorrespondanceEleve> AppliquerCorrespondancesEleves(ModeCorrespondanceEleves mode) {
    std::vector<IssueCorrespondanceEleve> issues;
    if (!CorrespondancesEleves || !ImagesEleves || StockageNombreRecords(ImagesEleves) == 0) return issues;
    StatutSauve statut;
    TTableStockage* t = TableElevesCorrespondances();
    TPositionSauvee position(t);
    // the flags of an import that is not running count as empty
    const ImportGEPPourCorrespondances gep = mode == ModeCorrespondanceEleves::Gep && ImportGEPEnCours ? *ImportGEPEnCours
                                                                                                         : ImportGEPPourCorrespondances{};
    // Rows and images paired by their record order.
    std::vector<uint32_t> lignes, images;
    for (bool ok = StockageAllerAuPremier(CorrespondancesEleves, 0); ok; ok = StockageAllerAuSuivant(CorrespondancesEleves, 0))
        lignes.push_back(StockageNumeroRecordCourant(CorrespondancesEleves));
    for (bool ok = StockageAllerAuPremier(ImagesEleves, 0); ok; ok = StockageAllerAuSuivant(ImagesEleves, 0))
        images.push_back(StockageNumeroRecordCourant(ImagesEleves));
    for (size_t i = 0; i < lignes.size() && i < images.size(); ++i) {
        LigneCorrespondanceEleve ligne{};
        Eleve image{};
        StockageLireRecord(CorrespondancesEleves, lignes[i], &ligne, sizeof ligne);
        StockageLireRecord(ImagesEleves, images[i], &image, sizeof image);
        IssueCorrespondanceEleve issue{lignes[i], images[i], ligne.Eleve, ligne.Accepte != 0, 0};
        if (issue.Acceptee) {
            bool ecrit = false;
            if (StockageAllerAuRecord(t, ligne.Eleve)) {
                if (mode == ModeCorrespondanceEleves::Gep) {
                    ecrit = AccepterLigneGep(gep, ligne, image);
                } else {
                    Eleve e = EleveCourant();
                    FusionnerImageEleveSconet(image, e);
                    ecrit = ModifierEleve(e, true);
                }
                if (StockageAllerAuRecord(t, ligne.Eleve)) {
                    if (EleveCourant().Nom.Texte() != ligne.Nom.Texte()) ecrit = ModifierNomEleve(ligne.Nom.Texte()) && ecrit;
                    if (EleveCourant().Prenom.Texte() != ligne.Prenom.Texte()) ecrit = ModifierPrenomEleve(ligne.Prenom.Texte()) && ecrit;
                    if (EleveCourant().DateNaissance != ligne.DateNaissance)
                        ecrit = ModifierDateNaissanceEleve(ligne.DateNaissance) && ecrit;
                    issue.EleveRetenu = ligne.Eleve;
                } else {
                    ecrit = false;
                }
            }
            if (!ecrit)
                Signaler(MotifSignalementCorrespondance::MiseAJourRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                         ligne.Eleve);
        } else if (mode == ModeCorrespondanceEleves::Gep) {
            // the update's line first: the proposed pupil goes back among those the files lack
            if (gep.MiseAJourEleves && gep.ResponsablesLus && gep.ElevesHorsGEPMAJ)
                LongSetAjouter(EleveIdentParHandle(ligne.Eleve), *gep.ElevesHorsGEPMAJ);
            uint32_t classe = 0;
            if (gep.NouveauxEleves && gep.ClasseNouvelEleve(ligne.Nom.Texte(), ligne.Prenom.Texte(), classe)) {
                Eleve copie = image;
                if (CreerEleveDepuisEnregistrement(copie, classe)) {
                    issue.EleveRetenu = StockageNumeroRecordCourant(t);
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
            if (StockageStatut == 1) classe = EnregistrementCourant<LigneClasseImage>(ClassesImages).Classe;
            Eleve copie = image;
            if (CreerEleveDepuisEnregistrement(copie, classe)) {
                issue.EleveRetenu = StockageNumeroRecordCourant(t);
                AppliquerGroupesImport(images[i], issue.EleveRetenu);
            } else {
                Signaler(MotifSignalementCorrespondance::CreationRefusee, ligne.Nom.Texte(), ligne.Prenom.Texte(), ligne.DateNaissance,
                         ligne.Eleve);
            }
        }
        issues.push_back(issue);
    }
    return issues;
}

void InitialiserCorrespondancesEleves() {}
void FinaliserCorrespondancesEleves() {
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
}

} // namespace tvl
