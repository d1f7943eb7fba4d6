// The readers of the older administrative database's pupils, guardians and what they refer to.
// What a later reader needs (codes, situations, places, pairs of guardians, the pupils staged for
// their groups) is kept for the run in ElevesLusGep, which the run's state owns and drops with it.
// A second import of the same folder finds everything and writes nothing: a pupil found by his
// identity only gains a missing GEP number or leaving date, a pair of guardians is found by its
// number, a link equal to the stored one is not written again.
#include "imports/administratif/GepEleves.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstring>
#include <optional>
#include <map>
#include <set>

#include "dialogs/FicheMessageTransfert.h"
#include "imports/administratif/TvlGep.h"
#include "imports/eleves/EcransImportSconet.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "tables/EcnDonnee.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LignesImportLues.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/personnes/TvlSituation.h"
#include "tables/personnes/TvlTelephones.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/structure/TvlRelationsMef.h"

namespace tvl {

QuestionsElevesGep QuestionsGepEleves;

// The rows the pupils' readers stage for the run.
struct ElevesLusGep {
    std::map<std::pair<std::string, std::string>, uint32_t> Codes; // (nature, code) -> label or regime
    std::map<std::string, uint32_t> Situations;                     // SIT_COD -> situation
    std::map<std::string, std::string> Pays;                        // code -> name
    std::map<std::string, std::string> Departements;                // code -> label
    std::set<std::string> Lieux;
    struct EntreeTelephone {
        std::string Nom, Personnel, Travail;
    };
    struct Paire {
        Responsables Image{};
        std::array<EntreeTelephone, 3> Telephones;
        uint32_t Numero = 0;
    };
    std::map<std::string, Paire> Paires;            // ERENO
    std::map<std::string, uint32_t> PairesFaites; // ERENO -> guardians record of this run
    struct Nouveau {
        NouvelEleveGEP Identite;
        uint32_t Eleve = 0; // the base pupil, or the image waiting for the matching
        uint32_t Classe = 0;
        bool EnAttente = false;
        bool Retire = false; // joined to a base pupil by the matching
    };
    std::vector<Nouveau> Nouveaux;
    std::map<int32_t, size_t> NouveauxParNumero;
    std::set<int32_t> NumerosLus; // ELENOET of the records read, placed or found
    std::set<int32_t> Trouves;    // ELENOET of the pupils the base held: their groups stay as they are
    bool QuestionPosee = false, CreerClasses = false;
    bool HorsGEPPrepare = false;
    LongSet HorsGEP{};
    ImportGEPPourCorrespondances Correspondances;

    ElevesLusGep() { LongSetInitialiser(HorsGEP); }
    ~ElevesLusGep() {
        if (ImportGEPEnCours == &Correspondances) {
            ImportGEPEnCours = nullptr;
            CodeEtablissementGEPEnCours.clear();
        }
        LongSetLiberer(HorsGEP);
    }
};

namespace {

constexpr const char* kGenreElevesGep = "GepGenreEleves";
constexpr const char* kGenreResponsablesGep = "GepGenreResponsables";
constexpr const char* kGenreReferencesGep = "GepGenreReferencesEleves";
constexpr const char* kGenreGroupesElevesGep = "GepGenreGroupesEleves";

std::string CoupeEleves(const std::string& s, size_t n) { return s.substr(0, n); }

std::string MinusculesEleves(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool NouveauxElevesGep() { return (ChoixImportGep() & kGepConstruction) == 0; }

double PremierJourGep() { return FichierBaseTables.LireCalendrier().PremierJour; }

// The state of the run's pupils, made at its first use: with the new-pupils option, every pupil of
// the base starts among those the files do not hold, and the matching sees the import as running.
ElevesLusGep& ElevesGep() {
    auto& p = EtatGep().Eleves;
    if (!p) {
        p = std::make_shared<ElevesLusGep>();
        ElevesLusGep& s = *p;
        const uint8_t f = ChoixImportGep();
        if ((f & kGepNouveauxEleves) && !(f & kGepConstruction)) {
            ChercherDansUnite(UniteEleves(), [&] {
                if (EleveCourant().Ident) LongSetAjouter(EleveCourant().Ident, s.HorsGEP);
                return false;
            });
            s.HorsGEPPrepare = true;
        }
        if (!(f & kGepConstruction) && (f & (kGepNouveauxEleves | kGepMAJEleves))) {
            CreerCorrespondancesEleves();
            s.Correspondances.NouveauxEleves = (f & kGepNouveauxEleves) != 0;
            s.Correspondances.MiseAJourEleves = (f & kGepMAJEleves) != 0;
            s.Correspondances.ElevesHorsGEP = s.HorsGEPPrepare ? &s.HorsGEP : nullptr;
            ElevesLusGep* etat = &s;
            s.Correspondances.ClasseNouvelEleve = [etat](const std::string& nom, const std::string& prenom, uint32_t& classe) {
                for (const ElevesLusGep::Nouveau& n : etat->Nouveaux)
                    if (!n.Retire && n.Identite.Nom == nom && n.Identite.Prenom == prenom) {
                        classe = n.Classe;
                        return true;
                    }
                return false;
            };
            s.Correspondances.RetirerNouvelEleve = [etat](const std::string& nom, const std::string& prenom) {
                for (ElevesLusGep::Nouveau& n : etat->Nouveaux)
                    if (!n.Retire && n.Identite.Nom == nom && n.Identite.Prenom == prenom) {
                        n.Retire = true;
                        return;
                    }
            };
            ImportGEPEnCours = &s.Correspondances;
        }
    }
    return *p;
}

// A whole number of the file, or false.
bool NombreGep(const std::string& texte, int32_t& valeur) {
    if (texte.empty()) return false;
    const auto r = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return r.ec == std::errc() && r.ptr == texte.data() + texte.size();
}

[[noreturn]] void ValeurIllisibleGep(const char* champ) {
    const std::string fichier = EtatGep().NomFichier;
    throw ErreurDBase(FormaterTexte(TraduireCle("DBaseValeurIllisible_SS"), {std::string(champ), fichier}));
}

// A date that does not read counts as none.
double DateOuRienGep(const FichierDBase& f, const char* champ) {
    try {
        return f.LireDate(champ);
    } catch (const ErreurDBase&) {
        return 0;
    }
}

std::string SansSeparateursGep(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c != ' ' && c != '-' && c != '/' && c != '.') r += c;
    return r;
}

// Plain ASCII in capitals: accents of the 1252 code page folded, so that a telephone entry's name
// meets the guardian's however either is written.
std::string AsciiMajusculesGep(const std::string& s) {
    static const std::string avec = "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD"
                                    "\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFF";
    static const std::string sans = "AAAAAACEEEEIIIINOOOOOUUUUYAAAAAACEEEEIIIINOOOOOUUUUYY";
    std::string r;
    for (char c : s) {
        const size_t i = avec.find(c);
        r += i == std::string::npos ? char(std::toupper(static_cast<unsigned char>(c))) : sans[i];
    }
    return r;
}

uint32_t CodeGep(const std::string& nature, const std::string& code) {
    const auto& codes = ElevesGep().Codes;
    const auto it = codes.find({nature, code});
    return it == codes.end() ? 0 : it->second;
}

uint32_t ClasseEleveGepDeNom(const std::string& nom) {
    if (nom.empty()) return 0;
    return ChercherDansUnite(UniteClasses(), [&] { return ClasseCourante().Nom.Texte() == CoupeEleves(nom, 30); });
}

bool DivisionLueGep(const std::string& code) {
    LigneGepDivision cle{}, d{};
    cle.Code.Affecter(CoupeEleves(code, 30));
    return !code.empty() && ChercherLigneImport(GepDivisions, kIndexGepCle, cle, d);
}

uint32_t MefEleveGepDeCodes(const std::string& formation, const std::string& specialite) {
    if (formation.empty() && specialite.empty()) return 0;
    return ChercherDansUnite(UniteMefs(), [&] {
        return MefCourant().CodeFormation.Texte() == CoupeEleves(formation, 6) && MefCourant().CodeSpecialite.Texte() == CoupeEleves(specialite, 6);
    });
}

uint32_t MatiereGepDeCode(const std::string& code) {
    if (code.empty()) return 0;
    return ChercherDansUnite(UniteMatieres(), [&] { return MatiereCourante().Code.Texte() == CoupeEleves(code, 16); });
}

uint32_t EtablissementGepDeCode(const std::string& code) {
    if (code.empty()) return 0;
    return ChercherDansUnite(UniteEtablissements(), [&] { return EtablissementCourant().Code.Texte() == CoupeEleves(code, 8); });
}

// The pupil of that identity (names without regard to case, as the base's index compares them),
// made current; 0 when none.
uint32_t EleveGepDIdentite(const std::string& nom, const std::string& prenom, double naissance) {
    if (!ElevesTrouverParNomPrenomDate(nom, prenom, naissance)) return 0;
    const Eleve& e = EleveCourant();
    if (MinusculesEleves(e.Nom.Texte()) != MinusculesEleves(nom) || MinusculesEleves(e.Prenom.Texte()) != MinusculesEleves(prenom) ||
        e.DateNaissance != naissance)
        return 0;
    return NumeroEleveCourant();
}

std::string NomEleveGep(const std::string& nom, const std::string& prenom) { return nom + " " + prenom; }

// ---- F_TABN, F_SIT, F_ETO, F_TCDP

bool LireNomenclaturesGep(const FichierDBase& f) {
    const std::string nature = CoupeEleves(ChampGep(f, "TABNAT"), 2), code = CoupeEleves(ChampGep(f, "TABCOD"), 2);
    std::string libelle = CoupeEleves(ChampGep(f, "TABLIL"), 35);
    uint32_t numero = 0;
    if (nature == "CS" || nature == "PC" || nature == "SE") {
        const uint8_t genre = nature == "CS" ? 0 : nature == "PC" ? 1 : 3;
        if (EnumerationsTrouverParLibelle(libelle, genre) && EnumerationCourante().Libelle.Texte() == libelle &&
            EnumerationCourante().Genre == genre) {
            numero = NumeroCourant(UniteEnumerations());
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
        } else if (CreerEnumeration(libelle, genre) && EnumerationsTrouverParLibelle(libelle, genre)) {
            numero = NumeroCourant(UniteEnumerations());
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
        }
    } else if (nature == "RG") {
        if (libelle == "DEMI-PENSIONNAIRE DANS L'ETABLISSEM") libelle = "DEMI-PENSIONNAIRE DANS L'ETAB.";
        if (libelle == "DEMI-PENSIONNAIRE HORS L'ETABLISSEM") libelle = "DEMI-PENSIONNAIRE HORS L'ETAB.";
        numero = TrouverRegimeEleve(libelle);
        if (numero) {
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
        } else if (CreerRegimeEleve(libelle, 0)) {
            numero = TrouverRegimeEleve(libelle);
            CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
        }
    } else {
        return false; // another nature is not the pupils'
    }
    if (!numero) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {libelle}));
        return false;
    }
    ElevesGep().Codes.emplace(std::make_pair(nature, code), numero);
    return false;
}

bool LireSituationsGep(const FichierDBase& f) {
    const std::string code = CoupeEleves(ChampGep(f, "SIT_LIB4"), 4), libelle = CoupeEleves(ChampGep(f, "SIT_LIB40"), 40);
    const auto meme = [&] { return SituationCourante().Code.Texte() == code && SituationCourante().Libelle.Texte() == libelle; };
    uint32_t numero = ChercherDansUnite(UniteSituations(), meme);
    if (numero) {
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
    } else if (CreerSituation(code, libelle)) {
        numero = ChercherDansUnite(UniteSituations(), meme);
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    }
    if (!numero) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {libelle}));
        return false;
    }
    ElevesGep().Situations.emplace(CoupeEleves(ChampGep(f, "SIT_COD"), 1), numero);
    return false;
}

bool LireEtablissementsOrigineGep(const FichierDBase& f) {
    const std::string code = CoupeEleves(ChampGep(f, "ETOCOD"), 8);
    if (EtablissementGepDeCode(code)) {
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    const std::string cp = ChampGep(f, "ETOCPL"), ville = ChampGep(f, "ETOBDS");
    if (CreerEtablissement(code, ChampGep(f, "ETOSIG"), ChampGep(f, "ETONOM"), cp.empty() ? ville : cp + " " + ville))
        CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    else
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {code}));
    return false;
}

bool LireLieuxGep(const FichierDBase& f) {
    const std::string nature = ChampGep(f, "CDPNAT");
    if (nature.empty()) return false;
    ElevesLusGep& s = ElevesGep();
    const std::string dpt = ChampGep(f, "CDPDPT"), libelle = ChampGep(f, "CDPLIB");
    const std::string deux = dpt.size() > 1 ? dpt.substr(1, 2) : dpt;
    switch (nature[0]) {
    case 'C':
        s.Lieux.insert(CoupeEleves(libelle + " (" + deux + ")", 30));
        break;
    case 'D':
        if (dpt > "970" && dpt < "990") s.Lieux.insert(CoupeEleves(libelle, 30));
        else s.Departements.emplace(deux, CoupeEleves(libelle, 30));
        break;
    case 'P':
        s.Pays.emplace(CoupeEleves(ChampGep(f, "CDPCOP"), 3), CoupeEleves(libelle, 30));
        s.Lieux.insert(CoupeEleves(libelle, 30));
        break;
    default:
        break;
    }
    return false;
}

// ---- F_ERE

// The telephone numbers of an entry go to the guardian it names.
void TelephonesDuResponsableGep(BlocResponsable& b, const std::string& personnel, const std::string& travail) {
    std::string p = personnel;
    p.erase(0, p.find_first_not_of(' ') == std::string::npos ? p.size() : p.find_first_not_of(' '));
    const bool mobile = p.rfind("06", 0) == 0;
    (mobile ? b.TelPortable : b.TelFixe).Affecter(CoupeEleves(p, 20));
    if (travail.rfind("06", 0) == 0 && b.TelPortable.Texte().empty()) b.TelPortable.Affecter(CoupeEleves(travail, 20));
    else b.TelBureau.Affecter(CoupeEleves(travail, 20));
}

bool LireResponsablesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    ElevesLusGep::Paire paire;
    Responsables& r = paire.Image;
    ResponsablesInitialiserEnregistrement(r);
    const double enfants = f.LireNombre("ERETE"), second = f.LireNombre("EREEC");
    if (enfants != 0) r.NbEnfantsACharge = int32_t(enfants);
    if (second != 0) r.NbEnfantsSecondDegre = int32_t(second);
    const auto adresse = [&](const char* champ) {
        std::string a = CoupeEleves(f.LireChaine(champ), 32);
        while (!a.empty() && a.back() == ' ') a.pop_back();
        return a;
    };
    const auto bloc = [&](BlocResponsable& b, const char* nom, const char* prenom, const char* adr1, const char* adr2, const char* cp,
                          const char* pays, const char* ville, const char* situation, const char* csp) {
        b.Nom.Affecter(CoupeEleves(ChampGep(f, nom), 25));
        b.Prenoms.Affecter(CoupeEleves(ChampGep(f, prenom), 25));
        b.Adresse1.Affecter(adresse(adr1));
        if (adr2) b.Adresse2.Affecter(adresse(adr2));
        b.CodePostal.Affecter(CoupeEleves(ChampGep(f, cp), 10));
        b.Pays = GepChercherPays(ChampGep(f, pays));
        b.Ville.Affecter(CoupeEleves(ChampGep(f, ville), 32));
        const auto it = s.Situations.find(ChampGep(f, situation));
        b.Situation = it == s.Situations.end() ? 0 : it->second;
        b.CategorieSociale = CodeGep("CS", ChampGep(f, csp));
    };
    bloc(r.R[0], "ERENOM", "EREPRE", "EREADR", "EREADRS", "ERECLD", "EREPAY", "ERELCOM", "ERESITU", "ERECSP");
    r.R[0].DestinataireBulletin = 1;
    r.R[0].DestinataireCourrier = 1;
    bloc(r.R[1], "EREANOM", "EREAPRE", "EREAADR", nullptr, "EREACLD", "EREAPAY", "EREALCOM", "EREASITU", "EREACSP");
    const auto differe = [](const auto& a, const auto& b) { return !a.Texte().empty() && a.Texte() != b.Texte(); };
    const BlocResponsable &b1 = r.R[0], &b2 = r.R[1];
    r.R[1].DestinataireBulletin = differe(b2.Adresse1, b1.Adresse1) || differe(b2.Adresse2, b1.Adresse2) ||
                                          differe(b2.CodePostal, b1.CodePostal) || differe(b2.Ville, b1.Ville)
                                      ? 1
                                      : 0;
    r.R[1].DestinataireCourrier = 0;
    const std::string nom1 = AsciiMajusculesGep(b1.Nom.Texte() + " " + b1.Prenoms.Texte());
    const std::string nom2 = AsciiMajusculesGep(b2.Nom.Texte() + " " + b2.Prenoms.Texte());
    for (int n = 0; n < 3; ++n) {
        const std::string suffixe = std::to_string(n + 1);
        ElevesLusGep::EntreeTelephone& t = paire.Telephones[n];
        t.Nom = CoupeEleves(ChampGep(f, ("ERENP" + suffixe).c_str()), 20);
        t.Personnel = CoupeEleves(SansSeparateursGep(f.LireChaine("EREPP" + suffixe)), 13);
        t.Travail = CoupeEleves(SansSeparateursGep(f.LireChaine("EREEP" + suffixe)), 13);
        const std::string cle = AsciiMajusculesGep(t.Nom);
        if (t.Nom.empty()) continue;
        if (cle == nom1) TelephonesDuResponsableGep(r.R[0], t.Personnel, t.Travail);
        else if (cle == nom2 && !b2.Nom.Texte().empty()) TelephonesDuResponsableGep(r.R[1], t.Personnel, t.Travail);
    }
    const std::string ereno = CoupeEleves(ChampGep(f, "ERENO"), 5);
    int32_t numero = 0;
    if (!NombreGep(ereno, numero) || numero < 0) numero = 0;
    paire.Numero = uint32_t(numero);
    r.NumeroGEP = paire.Numero;
    if (ereno.empty() || !s.Paires.emplace(ereno, paire).second)
        EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {ereno}));
    return false;
}

// The guardians record of the staged pair: the base's of its number, or the one this run made, or
// made now from the staged image. 0 when the base refuses it.
uint32_t ResponsablesDePaireGep(const std::string& ereno, const ElevesLusGep::Paire& paire) {
    ElevesLusGep& s = ElevesGep();
    if (const auto it = s.PairesFaites.find(ereno); it != s.PairesFaites.end()) return it->second;
    uint32_t numero = 0;
    if (paire.Numero && ResponsablesTrouverParNumeroGEP(paire.Numero) && ResponsablesCourant().NumeroGEP == paire.Numero) {
        numero = NumeroCourant(UniteResponsables());
        CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::Trouves);
    } else if (CreerResponsables(paire.Image)) {
        numero = NumeroCourant(UniteResponsables());
        CompterGep(kGenreResponsablesGep, &BilanImportGep::Compte::Crees);
    } else {
        EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {ereno}));
    }
    if (numero) s.PairesFaites.emplace(ereno, numero);
    return numero;
}

// ---- F_ELE

void OptionsEleveGep(const FichierDBase& f, uint32_t eleve, bool enAttente, const std::string& qui) {
    for (uint8_t annee : {uint8_t(1), uint8_t(0)}) {
        for (int32_t rang = 1; rang <= kRangsOptions; ++rang) {
            const std::string champ = annee == 1 ? "ELEOPT" + std::to_string(rang)
                                                 : rang <= 9 ? "ELEOPT" + std::to_string(rang) + "_AD" : "ELEOPT" + std::to_string(rang) + "_A";
            const std::string code = ChampGep(f, champ.c_str());
            if (code.empty()) continue;
            const uint32_t matiere = MatiereGepDeCode(code);
            if (!matiere) {
                EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonOptionInconnue_SS"), {qui, code}));
                continue;
            }
            if (enAttente) {
                AjouterLigneImport(OptionsImport, LigneOptionImport{annee, matiere, eleve, rang});
                continue;
            }
            // in the order of the ranks: the first empties the year's list, the others follow it
            if (!CreerRelationMatiereEleve(matiere, eleve, rang, rang != 1, annee))
                EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonOptionRefusee_SS"), {qui, code}));
        }
    }
}

// The guardians named by the pupil's link codes: the pupil's relationship and the guardian's
// civility, the guardians record written only when it changes.
void LiensResponsablesGep(const FichierDBase& f, Eleve& image, uint32_t responsables) {
    std::optional<Responsables> r = LireEnregistrement<Responsables>(UniteResponsables(), responsables);
    if (!r) return;
    Responsables apres = *r;
    const char* champs[2] = {"ELELI", "ELEALI"};
    for (int n = 0; n < 2; ++n) {
        const std::string lien = ChampGep(f, champs[n]);
        if (lien.empty()) continue;
        const uint32_t civilite = GepCiviliteSelonLien(lien, champs[n]);
        if (const uint32_t pc = CodeGep("PC", CoupeEleves(lien, 2))) {
            image.Libelles[n] = pc;
            apres.R[n].Civilite = civilite;
        }
    }
    const std::string second = ChampGep(f, "ELEALI");
    if (second != "0" && second != "1" && second != "2") apres.R[1].DestinataireBulletin = 0;
    if (std::memcmp(&apres, &*r, sizeof apres) == 0) return;
    SurEnregistrement(UniteResponsables(), responsables, [&] { ModifierResponsables(apres); });
}

bool LireElevesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    const std::string division = CoupeEleves(ChampGep(f, "DIVCOD"), 30);
    const std::string nom = CoupeEleves(ChampGep(f, "ELENOM"), 25);
    std::string premier, second, reste;
    DecouperPrenoms(ChampGep(f, "ELEPRE"), premier, second, reste);
    const std::string prenom = CoupeEleves(premier, 25);
    const std::string qui = NomEleveGep(nom, prenom);
    if (division.empty()) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveSansClasse_S"), {qui}));
        return false;
    }
    int32_t elenoet = 0;
    if (!NombreGep(ChampGep(f, "ELENOET"), elenoet)) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveSansNumero_S"), {qui}));
        return false;
    }
    if (!s.NumerosLus.insert(elenoet).second) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {std::to_string(elenoet) + " " + qui}));
        return false;
    }
    const double naissance = f.LireDate("ELEDATNAIS");
    const double premierJour = PremierJourGep();
    const std::string etablissement = CoupeEleves(EtatGep().CodeEtablissement, 8);
    CodeEtablissementGEPEnCours = etablissement;

    // a pupil of the base: not made again
    if (const uint32_t trouve = EleveGepDIdentite(nom, prenom, naissance)) {
        const Eleve avant = EleveCourant();
        if (s.HorsGEPPrepare) LongSetSupprimer(avant.Ident, s.HorsGEP);
        if (!avant.Historique) {
            s.Trouves.insert(elenoet);
            bool change = false;
            const double sortie = DateOuRienGep(f, "ELEDSE");
            if (sortie > premierJour && sortie < premierJour + 364 && avant.DateSortie != sortie)
                SurEleve(trouve, [&] { change = ModifierDateSortieEleve(true, true, sortie) || change; });
            if (avant.NumeroGEP == 0)
                SurEleve(trouve, [&] { change = ModifierNumeroGEPEleve(std::to_string(elenoet) + "-" + etablissement) || change; });
            CompterGep(kGenreElevesGep, change ? &BilanImportGep::Compte::MisAJour : &BilanImportGep::Compte::Trouves);
            return false;
        }
    }
    const std::string numeroNational = CoupeEleves(ChampGep(f, "ELENONAT"), 13);
    bool enAttente = false;
    if (NouveauxElevesGep()) enAttente = ProposerEleveParNumero(nom, prenom, elenoet, numeroNational, naissance);

    Eleve image;
    ElevesInitialiserEnregistrement(image);
    image.Nom.Affecter(nom);
    image.Prenom.Affecter(prenom);
    image.Prenom2.Affecter(CoupeEleves(second, 25));
    image.Prenom3.Affecter(CoupeEleves(reste, 25));
    image.DateNaissance = naissance;
    image.NumeroNational.Affecter(numeroNational);
    image.NumeroGEP = elenoet;
    image.CodeGEP.Affecter(etablissement);
    image.Sexe = ChampGep(f, "ELESEXE") == "F" ? 1 : 0;
    image.Nationalite = GepChercherPays(ChampGep(f, "ELENAT"));
    const std::string commune = ChampGep(f, "ELELNAIS"), dpt = ChampGep(f, "ELEDEPNAIS"), pays = ChampGep(f, "ELECNAIS");
    if (!commune.empty() || !dpt.empty() || !pays.empty()) image.LieuNaissance = GepChercherLieu(commune, dpt, pays);
    // a field the file leaves empty says nothing: only a yes marks the pupil
    const std::string pupille = ChampGep(f, "ELEPUPI"), orphelin = ChampGep(f, "ELEORPH");
    image.PupilleNation = !pupille.empty() && pupille != "N" ? 1 : 0;
    image.Orphelin = !orphelin.empty() && orphelin != "N" ? 1 : 0;

    uint32_t classe = ClasseEleveGepDeNom(division);
    if (NouveauxElevesGep()) {
        if (!classe) {
            if (!s.QuestionPosee) {
                s.QuestionPosee = true;
                s.CreerClasses = QuestionsGepEleves.CreerClassesManquantes && QuestionsGepEleves.CreerClassesManquantes();
            }
            if (s.CreerClasses && CreerClasse(division)) {
                classe = ClasseEleveGepDeNom(division);
                CompterGep("GepGenreClasses", &BilanImportGep::Compte::Crees);
            }
        }
        if (!classe) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveClasseAbsente_SS"), {qui, division}));
            return false;
        }
    } else if (!DivisionLueGep(division)) {
        classe = 0;
    }

    image.DateSortie = DateOuRienGep(f, "ELEDSE");
    image.Statut = CodeGep("SE", ChampGep(f, "ELESLQ"));
    image.AnneeCourante.Mef = MefEleveGepDeCodes(ChampGep(f, "MEFLCF"), ChampGep(f, "MEFLCM"));
    if (!image.AnneeCourante.Mef && classe) image.AnneeCourante.Mef = MefDeClasse(classe);
    image.AnneeCourante.Regime = CodeGep("RG", ChampGep(f, "ELEREG"));
    image.AnneeCourante.Redoublant = ChampGep(f, "ELEDOUBL") == "O" ? 1 : 0;
    const std::string divisionAvant = ChampGep(f, "DIVCOD_AD");
    if (DivisionLueGep(divisionAvant)) image.ClassePrecedente = ClasseEleveGepDeNom(divisionAvant);
    image.AnneePrecedente.Mef = MefEleveGepDeCodes(ChampGep(f, "MEFLCF_AD"), ChampGep(f, "MEFLCM_AD"));
    if (!image.AnneePrecedente.Mef && image.ClassePrecedente) image.AnneePrecedente.Mef = MefDeClasse(image.ClassePrecedente);
    image.AnneePrecedente.Etablissement = EtablissementGepDeCode(ChampGep(f, "ETOCOD_AD"));
    image.DateEntree = DateOuRienGep(f, "ELEDEE");
    image.DernierEtablissement = EtablissementGepDeCode(ChampGep(f, "ETOCOD_EP"));

    const std::string ereno = CoupeEleves(ChampGep(f, "ERENO"), 5);
    const auto paire = s.Paires.find(ereno);
    const bool avecPaire = !ereno.empty() && paire != s.Paires.end();
    if (avecPaire) {
        image.Responsables = ResponsablesDePaireGep(ereno, paire->second);
        if (image.Responsables) LiensResponsablesGep(f, image, image.Responsables);
    } else {
        // the links are still read: a code that is not a number stops the run in every mode
        for (const char* champ : {"ELELI", "ELEALI"})
            if (const std::string lien = ChampGep(f, champ); !lien.empty()) GepCiviliteSelonLien(lien, champ);
        if (!ereno.empty()) EcarterGep(kGenreResponsablesGep, FormaterTexte(TraduireCle("GepRaisonResponsablesInconnus_SS"), {qui, ereno}));
    }

    uint32_t eleve = 0;
    if (enAttente) {
        if (!AjouterImageEleve(image, classe)) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonDoublon_S"), {qui}));
            return false;
        }
        eleve = DerniereImageEleve();
    } else {
        Eleve copie = image;
        if (!CreerEleveDepuisEnregistrement(copie, classe)) {
            EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {qui}));
            return false;
        }
        eleve = NumeroEleveCourant();
        CompterGep(kGenreElevesGep, &BilanImportGep::Compte::Crees);
    }
    s.NouveauxParNumero[elenoet] = s.Nouveaux.size();
    s.Nouveaux.push_back({{nom, prenom, naissance}, eleve, classe, enAttente, false});

    if (avecPaire) {
        for (int32_t n = 1; n <= 3; ++n) {
            const ElevesLusGep::EntreeTelephone& t = paire->second.Telephones[size_t(n - 1)];
            if (t.Nom.empty() && t.Personnel.empty() && t.Travail.empty()) continue;
            if (enAttente) {
                TelephoneEleve tel{};
                tel.Eleve = eleve;
                tel.Numero = n;
                tel.Nom.Affecter(t.Nom);
                tel.Domicile.Affecter(t.Personnel);
                tel.Bureau.Affecter(t.Travail);
                AjouterLigneImport(TelephonesImport, tel);
            } else if (!CreerTelephoneEleve(eleve, n, t.Nom, t.Personnel, t.Travail)) {
                EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonTelephoneRefuse_S"), {qui}));
            }
        }
    }
    OptionsEleveGep(f, eleve, enAttente, qui);
    return false;
}

// F_ELE for an absences' import: the pupils found only gain their GEP identifier.
bool LireElevesAbsencesGep(const FichierDBase& f) {
    if (ChampGep(f, "DIVCOD").empty()) return false;
    const std::string texte = ChampGep(f, "ELENOET");
    if (texte.empty()) return false;
    int32_t elenoet = 0;
    if (!NombreGep(texte, elenoet)) ValeurIllisibleGep("ELENOET");
    std::string premier, second, reste;
    DecouperPrenoms(ChampGep(f, "ELEPRE"), premier, second, reste);
    const std::string nom = CoupeEleves(ChampGep(f, "ELENOM"), 25), prenom = CoupeEleves(premier, 25);
    const uint32_t eleve = EleveGepDIdentite(nom, prenom, f.LireDate("ELEDATNAIS"));
    if (!eleve) {
        EcarterGep(kGenreElevesGep, FormaterTexte(TraduireCle("GepRaisonEleveIntrouvable_S"), {NomEleveGep(nom, prenom)}));
        return false;
    }
    const std::string code = CoupeEleves(EtatGep().CodeEtablissement, 8);
    if (EleveCourant().NumeroGEP == elenoet && EleveCourant().CodeGEP.Texte() == code) {
        CompterGep(kGenreElevesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    ModifierNumeroGEPEleve(std::to_string(elenoet) + "-" + code);
    CompterGep(kGenreElevesGep, &BilanImportGep::Compte::MisAJour);
    return false;
}

// ---- F_EAG

bool LireLiensGroupesElevesGep(const FichierDBase& f) {
    ElevesLusGep& s = ElevesGep();
    const std::string code = ChampGep(f, "GROCOD"), texte = ChampGep(f, "ELENOET");
    if (texte.empty()) {
        EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
        return false;
    }
    int32_t elenoet = 0;
    if (!NombreGep(texte, elenoet)) ValeurIllisibleGep("ELENOET");
    const uint32_t ident = code.empty() ? 0 : GroupeIdentParNom(CoupeEleves(code, 16));
    const uint32_t groupe = ident ? GroupeNumeroParIdent(ident) : 0;
    const auto it = s.NouveauxParNumero.find(elenoet);
    if (groupe && s.Trouves.count(elenoet)) {
        CompterGep(kGenreGroupesElevesGep, &BilanImportGep::Compte::Trouves);
        return false;
    }
    if (!groupe || it == s.NouveauxParNumero.end()) {
        EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
        return false;
    }
    const ElevesLusGep::Nouveau& n = s.Nouveaux[it->second];
    const double debut = PremierJourGep(), fin = debut + 364;
    if (n.EnAttente) {
        AjouterLigneImport(GroupesImport, LigneGroupeImport{groupe, n.Eleve, debut, fin});
        return false;
    }
    if (GroupeAjouterEleve(n.Eleve, groupe, debut, fin)) CompterGep(kGenreGroupesElevesGep, &BilanImportGep::Compte::Crees);
    else EcarterGep(kGenreGroupesElevesGep, FormaterTexte(TraduireCle("GepRaisonGroupeEleveIncomplet_SS"), {code, texte}));
    return false;
}

} // namespace

uint32_t GepCiviliteSelonLien(const std::string& code, const char* champ) {
    if (code.empty()) return 0;
    int32_t lien = 0;
    if (!NombreGep(code, lien)) ValeurIllisibleGep(champ);
    // by the labels of the base's default civilities, not by their place in the table
    const char* cle = lien == 0 ? "TvlCiviliteMrEtMme" : lien == 1 ? "TvlCiviliteMonsieur" : lien == 2 ? "TvlCiviliteMme" : nullptr;
    if (!cle) return 0;
    if (!CivilitesTrouverParLibelle(CoupeEleves(TraduireCle(cle), 20))) return 0;
    return NumeroCourant(UniteCivilites());
}

uint32_t GepChercherPays(const std::string& code_) {
    const std::string code = CoupeEleves(code_, 3);
    if (code.empty()) return 0;
    const auto meme = [&] { return PaysCourant().Code.Texte() == code; };
    if (const uint32_t n = ChercherDansUnite(UnitePays(), meme)) return n;
    ElevesLusGep& s = ElevesGep();
    const auto it = s.Pays.find(code);
    if (it == s.Pays.end()) return 0;
    if (!CreerPays(code, it->second, it->second)) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {it->second}));
        return 0;
    }
    CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    return ChercherDansUnite(UnitePays(), meme);
}

uint32_t GepChercherLieu(const std::string& commune, const std::string& departement, const std::string& pays) {
    std::string libelle = commune;
    const bool outreMer = departement > "970" && departement < "990";
    if (departement > "095") {
        if (outreMer) libelle = commune + " (" + departement + ")";
    } else if (!departement.empty()) {
        libelle = commune + " (" + departement.substr(1, 2) + ")";
    }
    libelle = CoupeEleves(libelle, 30);
    if (libelle.empty()) return 0;
    const auto meme = [&] { return LieuCourant().Libelle.Texte() == libelle; };
    if (ChercherLieuParLibelle(libelle) && meme()) return NumeroCourant(UniteLieux());
    uint32_t paysLieu = 0;
    if (!ElevesGep().Lieux.count(libelle)) {
        if (departement == "999") {
            paysLieu = ChercherDansUnite(UnitePays(), [&] { return PaysCourant().Code.Texte() == CoupeEleves(pays, 3); });
            if (!paysLieu && !pays.empty() && CreerPays(CoupeEleves(pays, 3), CoupeEleves(commune, 30), CoupeEleves(commune, 30)))
                paysLieu = ChercherDansUnite(UnitePays(), [&] { return PaysCourant().Code.Texte() == CoupeEleves(pays, 3); });
            libelle = CoupeEleves(commune, 30);
            if (ChercherLieuParLibelle(libelle) && meme()) return NumeroCourant(UniteLieux());
        } else if (!outreMer && departement > "095") {
            return 0;
        }
    }
    if (!CreerLieu(0, paysLieu, libelle)) {
        EcarterGep(kGenreReferencesGep, FormaterTexte(TraduireCle("GepRaisonCreationRefusee_S"), {libelle}));
        return 0;
    }
    CompterGep(kGenreReferencesGep, &BilanImportGep::Compte::Crees);
    return ChercherLieuParLibelle(libelle) && meme() ? NumeroCourant(UniteLieux()) : 0;
}

void GepMettreEnCorrespondanceEleves() {
    if (!EtatGep().Eleves) return;
    if (NombreCorrespondancesEleves() != 0) {
        const BilanCorrespondanceEleves bilan = EcransImportSconet.MettreEnCorrespondanceEleves(ModeCorrespondanceEleves::Gep);
        for (const SignalementCorrespondanceEleve& sg : bilan.Signalements) {
            EtatGep().Bilan.Details.push_back({FormaterTexte(TraduireCle("GepRaisonCorrespondance_S"), {NomEleveGep(sg.Nom, sg.Prenom)}),
                                               "F_ELE.DBF"});
        }
    }
    LibererCorrespondancesEleves();
    LibererDonneesImportEleves();
}

std::vector<NouvelEleveGEP> GepNouveauxElevesCrees() {
    std::vector<NouvelEleveGEP> v;
    if (!EtatGep().Eleves) return v;
    for (const ElevesLusGep::Nouveau& n : EtatGep().Eleves->Nouveaux) {
        if (n.Retire) continue;
        // a pupil still waiting was neither joined nor made (no matching screen answered)
        if (n.EnAttente && !EleveGepDIdentite(n.Identite.Nom, n.Identite.Prenom, n.Identite.DateNaissance)) continue;
        v.push_back(n.Identite);
    }
    return v;
}

LongSet* GepElevesHorsGEP() {
    if (!EtatGep().Eleves || !EtatGep().Eleves->HorsGEPPrepare) return nullptr;
    return &EtatGep().Eleves->HorsGEP;
}

void GepTerminerEleves() {
    if (EtatGep().Eleves && ImportGEPEnCours == &EtatGep().Eleves->Correspondances) {
        ImportGEPEnCours = nullptr;
        CodeEtablissementGEPEnCours.clear();
    }
    if (NombreCorrespondancesEleves() != 0 || DonneesImportElevesExistent()) {
        LibererCorrespondancesEleves();
        LibererDonneesImportEleves();
    }
}

void InitialiserGepEleves() {
    QuestionsGepEleves.CreerClassesManquantes = [] { return DemanderImportNouveauxEleves(); };
    EnregistrerLecteurGep("GepLireNomenclatures", LireNomenclaturesGep);
    EnregistrerLecteurGep("GepLireSituations", LireSituationsGep);
    EnregistrerLecteurGep("GepLireEtablissementsOrigine", LireEtablissementsOrigineGep);
    EnregistrerLecteurGep("GepLireLieux", LireLieuxGep);
    EnregistrerLecteurGep("GepLireResponsables", LireResponsablesGep);
    EnregistrerLecteurGep("GepLireEleves", LireElevesGep);
    EnregistrerLecteurGep("GepLireElevesAbsences", LireElevesAbsencesGep);
    EnregistrerLecteurGep("GepLireLiensGroupesEleves", LireLiensGroupesElevesGep);
}

void FinaliserGepEleves() { QuestionsGepEleves = QuestionsElevesGep(); }

} // namespace tvl
