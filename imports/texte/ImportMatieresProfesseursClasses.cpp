#include "imports/texte/ImportMatieresProfesseursClasses.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/Codage.h"
#include "imports/texte/PasseLignesTexte.h"
#include "imports/texte/RecherchesImport.h"
#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/LignesImportLues.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/notes/TvlBulletin.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlRelationGroupeClasse.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"

namespace tvl {

namespace {

// the slots each kind reads
enum : int32_t { kMpcMatiereCode = 1, kMpcMatiereLibelle = 2, kMpcMatiereLibelleLong = 3, kMpcMatiereEquivalence = 4 };
enum : int32_t {
    kMpcProfCiv = 1, kMpcProfNom = 2, kMpcProfPrenom = 3, kMpcProfEMail = 7, kMpcProfMotDePasse = 9, kMpcProfAdresse1 = 12,
    kMpcProfVille = 16, kMpcProfCodePostal = 17, kMpcProfTelFixe = 18, kMpcProfTelPort = 19, kMpcProfNumen = 20,
};
enum : int32_t {
    kMpcClasseNom = 1, kMpcClasseNiveau = 5, kMpcClasseNotation = 7, kMpcClasseProfPrincipal = 8, kMpcClasseProfPrincipal2 = 9,
    kMpcClasseBulletin = 11, kMpcClasseDateConseil = 12,
};
enum : int32_t { kMpcGroupeNom = 1, kMpcGroupeClasses = 2, kMpcGroupeNotation = 4 };

// the masked password of an export: the stored one is kept, only its masking is said
constexpr const char* kMotDePasseMasqueMpc = "*****";

std::string CouperMpc(const std::string& t, size_t n) { return RognerTexteImport(t.size() > n ? t.substr(0, n) : t); }

void AjouterRaisonMpc(std::string& raison, const std::string& texte) { raison += (raison.empty() ? "" : " ; ") + texte; }

void EcarterMpc(const TLigneLueImport& lue, const std::string& qui, const std::string& raison) {
    RapporterLigneTexte(lue, IssueLigneImport::Ecartee, qui, raison);
}

void RapporterMpc(const TLigneLueImport& lue, bool cree, bool change, const std::string& qui, const std::string& raison) {
    RapporterLigneTexte(lue, cree ? IssueLigneImport::Creee : change ? IssueLigneImport::MiseAJour : IssueLigneImport::Inchangee, qui,
                        raison);
}

std::string ImpossibleMpc(const std::string& nom) { return TraduireCle("EcnImportTexteCreationImpossible") + " : " + nom; }

// ---------------------------------------------------------------- subjects

void AppliquerMatiereMpc(const TLigneLueImport& lue) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string libelle = CouperMpc(l.Valeur(kMpcMatiereLibelle), 30), code = CouperMpc(l.Valeur(kMpcMatiereCode), 16);
    if (libelle.empty()) return EcarterMpc(lue, code, TraduireCle("EcnImportTexteLigneSansLibelleMatiere"));
    uint32_t meta = 0;
    const bool avecMeta = CasePlaceeImport(kMpcMatiereEquivalence);
    const std::string nomMeta = CouperMpc(l.Valeur(kMpcMatiereEquivalence), 30);
    if (!nomMeta.empty()) {
        if (MetaMatieresTrouverParNom(nomMeta)) meta = NumeroCourant(UniteMetaMatieres());
        else if (MetaMatieresCreer(nomMeta, nomMeta, 1)) {
            meta = NumeroCourant(UniteMetaMatieres());
            ++n.NbMetaMatieres;
        } else
            return EcarterMpc(lue, libelle, ImpossibleMpc(nomMeta));
    }
    uint32_t matiere = 0;
    const bool cree = TrouverOuCreerMatiere(code, libelle, meta, 0, matiere);
    if (!matiere) return EcarterMpc(lue, libelle, ImpossibleMpc(libelle));
    bool change = false;
    AllerAuRecordUnite(UniteMatieres(), matiere);
    if (!cree && avecMeta && MatiereCourante().MetaMatiere != meta) {
        ModifierMetaMatiereMatiere(meta);
        AllerAuRecordUnite(UniteMatieres(), matiere);
        change = MatiereCourante().MetaMatiere == meta;
    }
    if (CasePlaceeImport(kMpcMatiereLibelleLong)) {
        const std::string long_ = CouperMpc(l.Valeur(kMpcMatiereLibelleLong), 65);
        if (MatiereCourante().LibelleLong.Texte() != long_ && ModifierLibelleLongMatiere(long_)) change = true;
    }
    // counted once the subject changed: a second run of the same file counts nothing
    if (!cree && change) ++n.NbMatieres;
    RapporterMpc(lue, cree, change, MatiereCourante().Libelle.Texte(), {});
}

// ---------------------------------------------------------------- teachers

void AppliquerProfesseurMpc(const TLigneLueImport& lue) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string nom = CouperMpc(l.Valeur(kMpcProfNom), 30), prenom = CouperMpc(l.Valeur(kMpcProfPrenom), 16);
    const std::string qui = prenom.empty() ? nom : nom + " " + prenom;
    if (nom.empty()) return EcarterMpc(lue, qui, TraduireCle("EcnImportTexteLigneSansNomProfesseur"));
    uint32_t professeur = 0;
    const bool cree = TrouverOuCreerProfesseur(nom, prenom, professeur);
    if (!professeur) return EcarterMpc(lue, qui, ImpossibleMpc(qui));
    bool change = false;
    std::string raison;
    uint32_t civilite = 0;
    TrouverOuCreerCivilite(l.Valeur(kMpcProfCiv), civilite);
    AllerAuRecordUnite(UniteProfesseurs(), professeur);
    if (civilite && ProfesseurCourant().Civilite != civilite && ModifierCiviliteProfesseur(civilite)) change = true;
    AllerAuRecordUnite(UniteProfesseurs(), professeur);
    const uint32_t infos = ProfesseurCourant().InfosProfesseur;
    const std::optional<InfosProfesseur> lu = infos ? LireEnregistrement<InfosProfesseur>(infos) : std::nullopt;
    if (!lu) {
        AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteInfosInaccessibles"));
    } else {
        InfosProfesseur image = *lu;
        auto poser = [&](int32_t c, auto& champ, size_t maximum) {
            if (CasePlaceeImport(c)) champ.Affecter(CouperMpc(l.Valeur(c), maximum));
        };
        poser(kMpcProfAdresse1, image.Adresse1, 32);
        poser(kMpcProfAdresse1 + 1, image.Adresse2, 32);
        poser(kMpcProfAdresse1 + 2, image.Adresse3, 32);
        poser(kMpcProfAdresse1 + 3, image.Adresse4, 32);
        poser(kMpcProfVille, image.Ville, 30);
        poser(kMpcProfCodePostal, image.CodePostal, 10);
        poser(kMpcProfTelFixe, image.TelFixe, 20);
        poser(kMpcProfTelPort, image.TelPortable, 20);
        poser(kMpcProfNumen, image.Numen, 16);
        if (CasePlaceeImport(kMpcProfEMail)) {
            image.Emails[0].Adresse.Affecter(CouperMpc(l.Valeur(kMpcProfEMail), 50));
            image.Emails[0].Drapeaux = uint8_t((image.Emails[0].Drapeaux & ~1u) | (image.Emails[0].Adresse.Longueur ? 1u : 0u));
        }
        if (CasePlaceeImport(kMpcProfMotDePasse)) {
            const std::string clair = win::UpperCase1252(l.Valeur(kMpcProfMotDePasse));
            if (clair == kMotDePasseMasqueMpc) {
                image.MasquerMotDePasse = 1;
            } else {
                image.MasquerMotDePasse = 0;
                // a code differs at every coding: the stored value is compared in clear
                if (TCustomCodage::Decoder(image.MotDePasse.Texte()) != clair)
                    image.MotDePasse.Affecter(clair.empty() ? std::string() : TMotDePasse::Coder(clair, {}));
            }
        }
        if (std::memcmp(&image, &*lu, sizeof image) != 0) {
            if (AllerAuRecordUnite(UniteInfosProfesseurs(), infos) && ModifierInfosProfesseur(image)) change = true;
            else AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteInfosNonEcrites"));
        }
    }
    if (!cree && change) ++n.NbProfesseurs;
    RapporterMpc(lue, cree, change, qui, raison);
}

// ---------------------------------------------------------------- classes

// A principal teacher written "civility name first-name": found or created, the civility set.
bool ProfesseurPrincipalMpc(const std::string& texte, uint32_t& professeur, std::string& qui) {
    std::string civ, nom, prenom;
    DecouperCiviliteNomPrenom(texte, true, civ, nom, prenom);
    qui = prenom.empty() ? nom : nom + " " + prenom;
    TrouverOuCreerProfesseur(nom, prenom, professeur);
    if (!professeur) return false;
    uint32_t civilite = 0;
    TrouverOuCreerCivilite(civ, civilite);
    AllerAuRecordUnite(UniteProfesseurs(), professeur);
    if (civilite && ProfesseurCourant().Civilite != civilite) ModifierCiviliteProfesseur(civilite);
    return true;
}

void AppliquerClasseMpc(const TLigneLueImport& lue) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string nom = CouperMpc(l.Valeur(kMpcClasseNom), 30);
    if (nom.empty()) return EcarterMpc(lue, nom, TraduireCle("EcnImportTexteLigneSansNomClasse"));
    // the teachers and level the line names first: a line naming one that cannot be made writes nothing
    uint32_t principaux[2] = {0, 0};
    const int32_t casesPrincipaux[2] = {kMpcClasseProfPrincipal, kMpcClasseProfPrincipal2};
    for (int i = 0; i < 2; ++i) {
        if (!l.Donne(casesPrincipaux[i])) continue;
        std::string qui;
        if (!ProfesseurPrincipalMpc(l.Valeur(casesPrincipaux[i]), principaux[i], qui)) return EcarterMpc(lue, nom, ImpossibleMpc(qui));
    }
    uint32_t niveau = 0;
    const std::string libelleNiveau = CouperMpc(l.Valeur(kMpcClasseNiveau), 10);
    if (!libelleNiveau.empty()) {
        if (NiveauTrouverParLibelle(libelleNiveau)) niveau = NumeroCourant(UniteNiveaux());
        else if (NiveauxCreer(libelleNiveau, true)) {
            niveau = NumeroCourant(UniteNiveaux());
            ++n.NbNiveaux;
        } else
            return EcarterMpc(lue, nom, ImpossibleMpc(libelleNiveau));
    }
    uint32_t modele = 0;
    const std::string nomModele = CouperMpc(l.Valeur(kMpcClasseBulletin), 20);
    if (!nomModele.empty()) {
        if (BulletinsTrouverParNom(nomModele)) modele = NumeroCourant(UniteBulletins());
        else if (BulletinsCreer(nomModele)) {
            modele = NumeroCourant(UniteBulletins());
            ++n.NbBulletins;
        } else
            return EcarterMpc(lue, nom, ImpossibleMpc(nomModele));
    }
    uint32_t classe = 0;
    const bool cree = TrouverOuCreerClasse(nom, classe);
    if (!classe) return EcarterMpc(lue, nom, ImpossibleMpc(nom));
    bool change = false;
    std::string raison;
    auto surClasse = [&] { return AllerAuRecordUnite(UniteClasses(), classe); };
    surClasse();
    if (CasePlaceeImport(kMpcClasseNotation) && l.Donne(kMpcClasseNotation)) {
        // a class is marked by trimesters, semesters or over the year; another text changes nothing
        const uint8_t genre = PeriodiciteDepuisTexte(l.Valeur(kMpcClasseNotation));
        if (genre < 1 || genre > 3) AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteNotationInconnue") + " : " + l.Valeur(kMpcClasseNotation));
        else if (ClasseCourante().GenreNotation != genre && ModifierGenreNotationClasse(genre)) change = true;
    }
    for (int i = 0; i < 2; ++i) {
        if (!CasePlaceeImport(casesPrincipaux[i])) continue;
        surClasse();
        const uint32_t actuel = i == 0 ? ClasseCourante().ProfPrincipal : ClasseCourante().ProfPrincipal2;
        if (actuel != principaux[i] && (i == 0 ? ModifierProfPrincipalClasse(principaux[i]) : ModifierProfPrincipal2Classe(principaux[i])))
            change = true;
    }
    surClasse();
    if (CasePlaceeImport(kMpcClasseNiveau) && ClasseCourante().Niveau != niveau && ModifierNiveauClasse(niveau)) change = true;
    if (modele) {
        // on the class's own link of the period whose averages are shown, as the export reads it back;
        // over the whole year no period is meant
        const uint32_t periode = AffichagePeriodes.Selection.Periode;
        if (periode == 0 || !PeriodeDuGenreClasse(periode, LireGenreNotationClasse(classe)) ||
            !RelationsPeriodeClasseTrouver(classe, periode))
            AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteBulletinNonTraite"));
        else if (ModifierBulletinRelationPeriodeClasse(modele))
            change = true;
    }
    if (l.Donne(kMpcClasseDateConseil)) {
        const std::string texte = l.Valeur(kMpcClasseDateConseil);
        const double date = texte[0] >= '0' && texte[0] <= '9' ? TMethodesCalendrier::TexteEnDate(texte) : 0;
        const int rang = CalculerRangPeriodeStandard(NumeroCourant(UnitePeriodes()));
        if (date <= 0) AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteDateConseilIllisible") + " : " + texte);
        else if (rang < 1 || rang > 3) AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteSansPeriodeStandard"));
        else {
            surClasse();
            Classe image = ClasseCourante();
            if (image.DatesConseil[rang - 1] != date) {
                image.DatesConseil[rang - 1] = date;
                if (ModifierClasse(image, true)) change = true;
            }
        }
    }
    if (!cree && change) ++n.NbClasses;
    RapporterMpc(lue, cree, change, nom, raison);
}

// ---------------------------------------------------------------- groups

bool ClasseDuGroupeMpc(void* donnees) {
    static_cast<std::vector<uint32_t>*>(donnees)->push_back(NumeroCourant(UniteClasses()));
    return false;
}

void AppliquerGroupeMpc(const TLigneLueImport& lue) {
    TCompteursImport& n = EtatPasseImport().Compteurs;
    const LigneImport& l = *lue.Valeurs;
    const std::string nom = CouperMpc(l.Valeur(kMpcGroupeNom), 16);
    if (nom.empty()) return EcarterMpc(lue, nom, TraduireCle("EcnImportTexteLigneSansNomGroupe"));
    uint32_t groupe = 0;
    const bool cree = TrouverOuCreerGroupe(nom, groupe);
    if (!groupe) return EcarterMpc(lue, nom, ImpossibleMpc(nom));
    // the classes, split at "/", found or made before anything of the group changes
    std::vector<uint32_t> classes;
    std::string texte = l.Valeur(kMpcGroupeClasses) + "/";
    for (size_t debut = 0, fin; (fin = texte.find('/', debut)) != std::string::npos; debut = fin + 1) {
        const std::string nomClasse = RognerTexteImport(texte.substr(debut, fin - debut));
        if (nomClasse.empty()) continue;
        uint32_t classe = 0;
        TrouverOuCreerClasse(nomClasse, classe);
        if (!classe) return EcarterMpc(lue, nom, ImpossibleMpc(nomClasse));
        classes.push_back(classe);
    }
    bool change = false;
    std::string raison;
    if (CasePlaceeImport(kMpcGroupeNotation) && l.Donne(kMpcGroupeNotation)) {
        const uint8_t genre = PeriodiciteDepuisTexte(l.Valeur(kMpcGroupeNotation));
        AllerAuRecordUnite(UniteGroupes(), groupe);
        if (genre == 0) AjouterRaisonMpc(raison, TraduireCle("EcnImportTexteNotationInconnue") + " : " + l.Valeur(kMpcGroupeNotation));
        else if (GroupeCourant().GenrePeriodes != genre && ModifierNotationGroupe(genre) && !cree) {
            change = true;
            ++n.NbGroupes;
        }
    }
    std::vector<uint32_t> liees;
    AllerAuRecordUnite(UniteGroupes(), groupe);
    PourChaqueClasseDuGroupe(ClasseDuGroupeMpc, &liees);
    for (const uint32_t classe : classes) {
        bool deja = false;
        for (const uint32_t c : liees) deja = deja || c == classe;
        if (deja) continue;
        if (CreerRelationGroupeClasse(classe, groupe)) {
            ++n.NbRelationsGroupeClasse;
            liees.push_back(classe);
            change = true;
        }
    }
    RapporterMpc(lue, cree, change, nom, raison);
}

} // namespace

void EnregistrerImportMatieresProfesseursClasses() {
    EnregistrerGenreLignesTexte({kGenreImportMatieres, GenreLigneImport::Matiere, AppliquerMatiereMpc, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbMatieres, 47, 48}, {c.NbMetaMatieres, 35, 36}};
                                 }});
    EnregistrerGenreLignesTexte({kGenreImportProfesseurs, GenreLigneImport::Professeur, AppliquerProfesseurMpc, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbProfesseurs, 49, 50}, {c.NbCivilites, 17, 18}};
                                 }});
    EnregistrerGenreLignesTexte({kGenreImportClasses, GenreLigneImport::Classe, AppliquerClasseMpc, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbClasses, 51, 52}, {c.NbProfesseurs, 37, 38}, {c.NbCivilites, 17, 18},
                                                                     {c.NbNiveaux, 43, 44}, {c.NbBulletins, 45, 46}};
                                 }});
    EnregistrerGenreLignesTexte({kGenreImportGroupes, GenreLigneImport::Groupe, AppliquerGroupeMpc, [] {
                                     const TCompteursImport& c = EtatPasseImport().Compteurs;
                                     EtatPasseImport().MessageFin = {{c.NbGroupes, 53, 54}, {c.NbClasses, 23, 24},
                                                                     {c.NbRelationsGroupeClasse, 41, 42}};
                                 }});
}

} // namespace tvl
