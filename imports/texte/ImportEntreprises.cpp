#include "imports/texte/ImportEntreprises.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "foundation/DateHeure.h"
#include "imports/texte/ImportGroupesEleves.h"
#include "imports/texte/PasseLignesTexte.h"
#include "imports/texte/RecherchesImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/LignesImportLues.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlMutateursEleve.h"

namespace tvl {

namespace {

enum : int32_t {
    kEntCiv = 1, kEntNom = 2, kEntPrenom = 3, kEntEMail = 4, kEntTelFixe = 6, kEntTelPort = 7, kEntRaison = 8, kEntAdresse1 = 9,
    kEntCodePostal = 13, kEntVille = 14, kEntNomEleve = 18, kEntPrenomEleve = 19, kEntNaissanceEleve = 20, kEntNoNatEleve = 21,
};

std::string CouperEnt(const std::string& t, size_t n) { return RognerTexteImport(t.size() > n ? t.substr(0, n) : t); }

std::string ImpossibleEnt(const std::string& nom) { return TraduireCle("EcnImportTexteCreationImpossible") + " : " + nom; }

// The company the line describes, from the slots 8 to 14.
Entreprise ImageEntrepriseEnt(const LigneImport& l) {
    Entreprise e{};
    EntreprisesInitialiserEnregistrement(e);
    e.RaisonSociale.Affecter(CouperEnt(l.Valeur(kEntRaison), 50));
    for (int i = 0; i < 4; ++i) e.Adresse[i].Affecter(CouperEnt(l.Valeur(kEntAdresse1 + i), 32));
    e.CodePostal.Affecter(CouperEnt(l.Valeur(kEntCodePostal), 10));
    e.Ville.Affecter(CouperEnt(l.Valeur(kEntVille), 30));
    return e;
}

// The company of the base that the image names: the same name, postcode, town and first two
// address lines, without accents, case or blanks at the ends; 0 when none.
uint32_t EntrepriseSemblableEnt(const Entreprise& image) {
    return ChercherDansUnite(UniteEntreprises(), [&] {
        const Entreprise& e = EntrepriseCourante();
        return !ComparerSansAccents(e.RaisonSociale.Texte(), image.RaisonSociale.Texte()) &&
               !ComparerSansAccents(e.CodePostal.Texte(), image.CodePostal.Texte()) && !ComparerSansAccents(e.Ville.Texte(), image.Ville.Texte()) &&
               !ComparerSansAccents(e.Adresse[0].Texte(), image.Adresse[0].Texte()) &&
               !ComparerSansAccents(e.Adresse[1].Texte(), image.Adresse[1].Texte());
    });
}

// A company found or created from the line's image; `cree`, `change` say what became of it. A
// company found keeps the fields whose column the file lacks.
uint32_t EntrepriseDeLaLigneEnt(const LigneImport& l, bool& cree, bool& change) {
    cree = change = false;
    const Entreprise image = ImageEntrepriseEnt(l);
    const uint32_t semblable = EntrepriseSemblableEnt(image);
    if (!semblable) {
        uint32_t nouvelle = 0;
        cree = TrouverOuCreerEntreprise(image, nouvelle);
        return cree ? nouvelle : 0;
    }
    const std::optional<Entreprise> lue = LireEnregistrement<Entreprise>(semblable);
    if (!lue) return 0;
    Entreprise ecrite = *lue;
    auto poser = [&](int32_t c, auto& champ, const auto& valeur) {
        if (CasePlaceeImport(c)) champ = valeur;
    };
    poser(kEntRaison, ecrite.RaisonSociale, image.RaisonSociale);
    for (int i = 0; i < 4; ++i) poser(kEntAdresse1 + i, ecrite.Adresse[i], image.Adresse[i]);
    poser(kEntCodePostal, ecrite.CodePostal, image.CodePostal);
    poser(kEntVille, ecrite.Ville, image.Ville);
    if (std::memcmp(&ecrite, &*lue, sizeof ecrite) != 0 && AllerAuRecordUnite(UniteEntreprises(), semblable))
        change = ModifierEntreprise(ecrite);
    return semblable;
}

void AppliquerEntrepriseEnt(const TLigneLueImport& lue) {
    const LigneImport& l = *lue.Valeurs;
    const std::string nom = CouperEnt(l.Valeur(kEntRaison), 50);
    if (nom.empty()) return RapporterLigneTexte(lue, IssueLigneImport::Ecartee, nom, TraduireCle("EcnImportTexteLigneSansNomEntreprise"));
    bool cree = false, change = false;
    if (!EntrepriseDeLaLigneEnt(l, cree, change))
        return RapporterLigneTexte(lue, IssueLigneImport::Ecartee, nom, ImpossibleEnt(nom));
    RapporterLigneTexte(lue, cree ? IssueLigneImport::Creee : change ? IssueLigneImport::MiseAJour : IssueLigneImport::Inchangee, nom);
}

// The pupil placed with the supervisor: by name, first name and birth date, or without the date by
// his national number when his stored names are the line's; 0 when he cannot be told.
uint32_t EleveDeLaLigneEnt(const LigneImport& l) {
    const std::string nom = win::UpperCase1252(RognerTexteImport(l.Valeur(kEntNomEleve)));
    const std::string prenom = win::UpperCase1252(RognerTexteImport(l.Valeur(kEntPrenomEleve)));
    if (nom.empty() || prenom.empty() || (!l.Donne(kEntNaissanceEleve) && !l.Donne(kEntNoNatEleve))) return 0;
    double naissance = LireDateLigneImport(l.Valeur(kEntNaissanceEleve));
    if (naissance >= std::floor(Maintenant())) naissance = -1;
    auto memesNoms = [&] {
        return win::UpperCase1252(RognerTexteImport(EleveCourant().Nom.Texte())) == nom &&
               win::UpperCase1252(RognerTexteImport(EleveCourant().Prenom.Texte())) == prenom;
    };
    if (naissance > 0) {
        if (ElevesTrouverParNomPrenomDate(nom, prenom, naissance) && memesNoms() && EleveCourant().DateNaissance == naissance)
            return NumeroCourant(UniteEleves());
        return 0;
    }
    if (l.Donne(kEntNoNatEleve) && ElevesTrouverParNumeroNational(RognerTexteImport(l.Valeur(kEntNoNatEleve))) && memesNoms())
        return NumeroCourant(UniteEleves());
    return 0;
}

void AppliquerMaitreDeStageEnt(const TLigneLueImport& lue) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string nom = CouperEnt(l.Valeur(kEntNom), 20), prenom = CouperEnt(l.Valeur(kEntPrenom), 25);
    const std::string qui = prenom.empty() ? nom : nom + " " + prenom;
    auto ecarter = [&](const std::string& raison) { RapporterLigneTexte(lue, IssueLigneImport::Ecartee, qui, raison); };
    if (nom.empty()) return ecarter(TraduireCle("EcnImportTexteLigneSansNomMaitreDeStage"));
    uint32_t maitre = 0;
    const bool cree = TrouverOuCreerMaitreDeStage(nom, prenom, maitre);
    if (!maitre) return ecarter(ImpossibleEnt(qui));
    bool change = false;
    std::string raison;
    auto surMaitre = [&] { return AllerAuRecordUnite(UniteMaitresDeStage(), maitre); };
    uint32_t civilite = 0;
    TrouverOuCreerCivilite(l.Valeur(kEntCiv), civilite);
    surMaitre();
    if (civilite && MaitreDeStageCourant().Civilite != civilite && ModifierCiviliteMaitreDeStage(civilite)) change = true;
    if (l.Donne(kEntEMail)) {
        const std::string email = CouperEnt(l.Valeur(kEntEMail), 50);
        surMaitre();
        if (MaitreDeStageCourant().Email.Texte() != email && ModifierEmailMaitreDeStage(email)) change = true;
        surMaitre();
        if (!MaitreDeStageCourant().DestinataireEmail && ModifierDMailMaitreDeStage(true)) change = true;
    }
    for (const int32_t c : {kEntTelFixe, kEntTelPort}) {
        std::string chiffres;
        GarderChiffres(l.Valeur(c), chiffres);
        if (chiffres.size() > 20) chiffres.resize(20);
        if (chiffres.empty()) continue;
        surMaitre();
        const std::string actuel = c == kEntTelFixe ? MaitreDeStageCourant().TelFixe.Texte() : MaitreDeStageCourant().TelPort.Texte();
        if (actuel != chiffres && (c == kEntTelFixe ? ModifierTelFixeMaitreDeStage(chiffres) : ModifierTelPortMaitreDeStage(chiffres)))
            change = true;
    }
    // the company: compared on its five fields when the line gives more than its name
    uint32_t entreprise = 0;
    const std::string raisonSociale = CouperEnt(l.Valeur(kEntRaison), 50);
    const bool adresse = l.Donne(kEntAdresse1) || l.Donne(kEntAdresse1 + 1) || l.Donne(kEntCodePostal) || l.Donne(kEntVille);
    if (!raisonSociale.empty()) {
        if (adresse) {
            // a company made here is counted by the lookup that makes it
            bool entrepriseCreee = false, entrepriseChangee = false;
            entreprise = EntrepriseDeLaLigneEnt(l, entrepriseCreee, entrepriseChangee);
        } else if (EntreprisesTrouverParRaisonSociale(raisonSociale) && EntrepriseCourante().RaisonSociale.Texte() == raisonSociale) {
            entreprise = NumeroCourant(UniteEntreprises());
        } else if (CreerEntreprise(raisonSociale)) {
            entreprise = NumeroCourant(UniteEntreprises());
            ++n.NbEntreprises;
        }
        if (!entreprise) raison = ImpossibleEnt(raisonSociale);
    }
    if (entreprise) {
        surMaitre();
        if (MaitreDeStageCourant().Entreprise != entreprise && ModifierEntrepriseMaitreDeStage(entreprise)) {
            change = true;
            if (!cree) ModifierEntrepriseElevesDuMaitreParHandle(maitre, entreprise);
        }
    }
    if (const uint32_t eleve = EleveDeLaLigneEnt(l)) {
        AllerAuRecordUnite(UniteEleves(), eleve);
        if (EleveCourant().MaitreStage != maitre && ModifierChampEleve(ChampEleve::MaitreDeStage, maitre)) change = true;
        AllerAuRecordUnite(UniteEleves(), eleve);
        if (entreprise && EleveCourant().Entreprise != entreprise && ModifierChampEleve(ChampEleve::Entreprise, entreprise)) change = true;
    } else if (l.Donne(kEntNomEleve)) {
        raison += (raison.empty() ? "" : " ; ") + TraduireCle("EcnImportTexteEleveNonIdentifie");
    }
    if (!cree && change) ++n.NbMaitresDeStage;
    RapporterLigneTexte(lue, cree ? IssueLigneImport::Creee : change ? IssueLigneImport::MiseAJour : IssueLigneImport::Inchangee, qui,
                        raison);
}

} // namespace

void EnregistrerImportEntreprises() {
    // the companies' count holds the ones created; those found and rewritten are the report's
    // updated lines: the end message gives the updated, then the created beside them, each once
    EnregistrerGenreLignesTexte({kGenreImportEntreprises, GenreLigneImport::MaitreDeStage, AppliquerEntrepriseEnt, [] {
                                     TEtatPasseImport& e = EtatPasseImport();
                                     int32_t misesAJour = 0;
                                     for (const LigneTraiteeImport& l : e.Bilan.Lignes) misesAJour += l.Issue == IssueLigneImport::MiseAJour;
                                     e.MessageFin = {{misesAJour, 63, 64}, {e.Compteurs.NbEntreprises, 65, 66}};
                                 }});
    EnregistrerGenreLignesTexte({kGenreImportMaitresDeStage, GenreLigneImport::MaitreDeStage, AppliquerMaitreDeStageEnt, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbMaitresDeStage, 67, 68}, {c.NbCivilites, 17, 18},
                                                                     {c.NbEntreprises, 65, 66}};
                                 }});
}

} // namespace tvl
