#include "people/pupils/ColonnesEleve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>
#include <string_view>

#include "controls/NotesPourEcrans.h"
#include "foundation/Codage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnEleve.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/ShortString.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDepartement.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/structure/TvlMEF.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

namespace {

constexpr const char* kNoms[kNombreColonnesEleve] = {
    "ColEleveBidon", "ColEleveNAbsence", "ColEleveNRetard", "ColEleveNom", "ColElevePrenom", "ColElevePrenom2",
    "ColElevePrenom3", "ColEleveNaissance", "ColEleveSexe", "ColEleveAdresse1", "ColEleveAdresse2", "ColEleveAdresse3",
    "ColEleveAdresse4", "ColEleveCodePostal", "ColEleveVille", "ColElevePays", "ColEleveEmail", "ColELeveTelPort",
    "ColEleveSmsAutorise", "ColEleveEmailAutorise", "ColEleveClasse", "ColEleveLogin", "ColEleveMotDePasse",
    "ColEleveLoginENT", "ColEleveLieu", "ColEleveNation", "ColEleveMajeur", "ColElevePupille", "ColEleveOrphelin",
    "ColEleveNoNation", "ColEleveDateEntree", "ColEleveDateSortie", "ColEleveDernEtb", "ColEleveEtbPrece",
    "ColEleveFormation", "ColEleveRedoubl", "ColEleveGroupes", "ColEleveOptions", "ColEleveOption1", "ColEleveOption2",
    "ColEleveOption3", "ColEleveOption4", "ColEleveOption5", "ColEleveOption6", "ColEleveQualite", "ColEleveStatut",
    "ColEleveDernForma", "ColEleveDernClasse",
    "ColEleveResp1Civil", "ColEleveResp1Nom", "ColEleveResp1Prenom", "ColEleveResp1Adr1", "ColEleveResp1Adr2",
    "ColEleveResp1Adr3", "ColEleveResp1Adr4", "ColEleveResp1CP", "ColEleveResp1Ville", "ColEleveResp1Pays",
    "ColEleveResp1Email", "ColEleveResp1TelF", "ColEleveResp1TelP", "ColEleveResp1TelB", "ColEleveResp1MDP",
    "ColEleveResp1Login", "ColEleveResp1LoginENT",
    "ColEleveResp2Civil", "ColEleveResp2Nom", "ColEleveResp2Prenom", "ColEleveResp2Adr1", "ColEleveResp2Adr2",
    "ColEleveResp2Adr3", "ColEleveResp2Adr4", "ColEleveResp2CP", "ColEleveResp2Ville", "ColEleveResp2Pays",
    "ColEleveResp2Email", "ColEleveResp2TelF", "ColEleveResp2TelP", "ColEleveResp2TelB", "ColEleveResp2MDP",
    "ColEleveResp2Login", "ColEleveResp2LoginENT",
    "ColEleveJeuCoeff", "ColEleveContact1Nom", "ColEleveContact1TelPerso", "ColEleveContact1TelPro",
    "ColEleveContact2Nom", "ColEleveContact2TelPerso", "ColEleveContact2TelPro", "ColEleveContact3Nom",
    "ColEleveContact3TelPerso", "ColEleveContact3TelPro", "ColEleveCertifSecurite", "ColEleveBrevetInfoInternet",
    "ColEleveEntreprise", "ColEleveExamenScolaire", "ColEleveAFPS", "ColEleveFamille", "ColEleveMDSNom",
    "ColEleveMDSPrenom", "ColEleveNumeroGEP"};

const Eleve& E() { return EleveCourant(); }

std::string Date(double d) { return d > 0 ? DateEnTexteCourt(d) : std::string(); }

std::string CleDate(double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%04d%02d%02d", int(a), int(m), int(j));
    return texte;
}

// Le libellé d'un pays (nom ou nationalité), le curseur des pays remis.
std::string TextePays(uint32_t pays, bool nationalite) {
    std::string t;
    TTableStockage* table = UnitePays().Table();
    if (!table || pays == 0) return t;
    TPositionSauvee garde(table);
    if (!StockageAllerAuRecord(table, pays)) return t;
    nationalite ? LireNationalitePays(t) : LireNomPays(t);
    return t;
}

using LecteurColonnesEleve = void (*)(std::string&);

std::string Lire(LecteurColonnesEleve l) {
    std::string t;
    l(t);
    return t;
}

} // namespace

const char* NomColonneEleve(int numero) { return numero >= 0 && numero < kNombreColonnesEleve ? kNoms[numero] : ""; }

int NumeroColonneEleve(const std::string& nom) {
    for (int i = 0; i < kNombreColonnesEleve; ++i)
        if (nom == kNoms[i]) return i;
    return -1;
}

void AnneeScolaireEleves(double& debut, double& fin) {
    debut = PremiereDateAnneeRelations();
    fin = debut + 364;
}

bool EleveEstMajeur(double naissance, double maintenant) {
    if (naissance <= 0) return false;
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(naissance, a, m, j);
    // le 18e anniversaire au calendrier ; né un 29 février, le 1er mars (l'année des 18 ans n'est
    // jamais bissextile)
    if (m == 2 && j == 29) m = 3, j = 1;
    return std::floor(maintenant) >= EncoderDate(a + 18, m, j);
}

void LireColonneEleveNom(std::string& texte) { texte = E().Nom.Texte(); }
void LireColonneElevePrenom(std::string& texte) { texte = E().Prenom.Texte(); }
void LireColonneElevePrenom2(std::string& texte) { texte = E().Prenom2.Texte(); }
void LireColonneElevePrenom3(std::string& texte) { texte = E().Prenom3.Texte(); }
void LireColonneEleveNaissance(std::string& texte) { texte = Date(E().DateNaissance); }
void LireColonneEleveLieu(std::string& texte) {
    texte.clear();
    const auto lieu = LireEnregistrement<Lieu>(E().LieuNaissance);
    if (!lieu) return;
    texte = lieu->Libelle.Texte();
    const auto departement = LireEnregistrement<Departement>(lieu->Departement);
    if (!departement || departement->Libelle.Longueur == 0) return;
    ShortString<33> t;
    t.Affecter(departement->Libelle.Texte() + " " + texte);
    texte = t.Texte();
}

void LireVilleNaissanceEleve(std::string& texte) {
    texte.clear();
    if (const auto l = LireEnregistrement<Lieu>(E().LieuNaissance)) texte = l->Libelle.Texte();
}

void LireColonneEleveNation(std::string& texte) { texte = TextePays(E().Nationalite, true); }
void LireColonneEleveSexe(std::string& texte) { texte = TraduireCle(E().Sexe != 0 ? "EcnEleveF" : "EcnEleveM"); }
void LireColonneEleveAdresse1(std::string& texte) { texte = E().Adresse[0].Texte(); }
void LireColonneEleveAdresse2(std::string& texte) { texte = E().Adresse[1].Texte(); }
void LireColonneEleveAdresse3(std::string& texte) { texte = E().Adresse[2].Texte(); }
void LireColonneEleveAdresse4(std::string& texte) { texte = E().Adresse[3].Texte(); }
void LireColonneEleveCodePostal(std::string& texte) { texte = E().CodePostal.Texte(); }
void LireColonneEleveVille(std::string& texte) { texte = E().Ville.Texte(); }
void LireColonneElevePays(std::string& texte) { texte = TextePays(E().Pays, false); }
void LireColonneEleveEmail(std::string& texte) { texte = E().Email.Texte(); }

void LireColonneEleveTelPort(std::string& texte) {
    const std::string brut = E().Portable.Texte();
    texte.clear();
    for (size_t i = 0; i < brut.size() && i < 10; i += 2) {
        if (!texte.empty()) texte += ' ';
        texte += brut.substr(i, std::min<size_t>(2, 10 - i));
    }
}

void LireTelPortableBrutEleve(std::string& texte) { texte = E().Portable.Texte(); }

void LireColonneEleveMajeur(std::string& texte) {
    texte = EleveEstMajeur(E().DateNaissance, Maintenant()) ? TraduireCle("EcnEleveMajeur") : std::string();
}

void LireColonneEleveNoNation(std::string& texte) { texte = E().NumeroNational.Texte(); }
void LireColonneEleveDateEntree(std::string& texte) { texte = Date(E().DateEntree); }
void LireColonneEleveDateSortie(std::string& texte) { texte = Date(E().DateSortie); }
void LireColonneEleveRedoubl(std::string& texte) {
    texte = E().AnneeCourante.Redoublant ? TraduireCle("EcnEleveRedoublant") : std::string();
}
void LireColonneEleveQualite(std::string& texte) { LireRegimeEleveCourant(false, false, texte); }

void LireColonneEleveClasse(std::string& texte) {
    texte.clear();
    TTableStockage* t = UniteEleves().Table();
    if (!t) return;
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    LireNomClasseEleveEntreDates(StockageNumeroRecordCourant(t), texte, debut, fin);
}

void LireColonneEleveLogin(std::string& texte) { LireLoginEleveCourant(texte); }
void LireColonneEleveMotDePasse(std::string& texte) {
    if (EleveMotDePasseMasque()) texte.clear();
    else LireMotDePasseEleveCourant(texte);
    // en clair pour qui peut modifier les fiches des élèves
    if (!texte.empty() && (ModeEnseignant() || !(EstAdministrateurEnModification() || AutoriseModifFicheEleve()))) texte = "*****";
}
void LireColonneEleveLoginENT(std::string& texte) { LireLoginENTEleveCourant(texte); }
void LireColonneEleveCertifSecurite(std::string& texte) { LireNiveauASSREleveCourant(texte); }
void LireColonneEleveBrevetInfoInternet(std::string& texte) { LireNiveauB2IEleveCourant(texte); }


namespace {
// Le texte d'un enregistrement d'une autre table, son curseur remis.
std::string TexteDe(TUniteTable& u, uint32_t numero, const std::function<std::string()>& lire) {
    TTableStockage* t = u.Table();
    if (!t || numero == 0) return {};
    TPositionSauvee garde(t);
    return StockageAllerAuRecord(t, numero) ? lire() : std::string();
}
std::string TexteEtablissement(uint32_t n) {
    return TexteDe(UniteEtablissements(), n, [] {
        std::string t;
        FormaterNomEtablissementCourant(true, t);
        return t;
    });
}
std::string Formation(uint32_t n) { return TexteDe(UniteMefs(), n, [] { return MefCourant().Libelle.Texte(); }); }

// Les libellés des options de l'année de l'élève courant, par rang ; un rang absent n'a aucune valeur,
// la matière vide par défaut un libellé vide.
std::array<std::optional<std::string>, 13> Options() {
    std::array<std::optional<std::string>, 13> o;
    if (!UniteRelationsMatiereEleve().Table()) return o;
    ParcourirMatieresDeEleve(
        [](void* d) {
            auto& o = *static_cast<std::array<std::optional<std::string>, 13>*>(d);
            const int32_t r = RelationMatiereEleveCourante().Rang;
            if (r >= 1 && r <= 12) o[size_t(r)] = MatiereCourante().Libelle.Texte();
            return false;
        },
        &o, 1);
    return o;
}
} // namespace

void LireColonneEleveDernEtb(std::string& texte) { texte = TexteEtablissement(E().DernierEtablissement); }
void LireColonneEleveEtbPrece(std::string& texte) { texte = TexteEtablissement(E().AnneePrecedente.Etablissement); }
void LireColonneEleveFormation(std::string& texte) { texte = Formation(E().AnneeCourante.Mef); }
void LireColonneEleveDernForma(std::string& texte) { texte = Formation(E().AnneePrecedente.Mef); }
void LireColonneEleveDernClasse(std::string& texte) {
    texte = TexteDe(UniteClasses(), E().ClassePrecedente, [] { return ClasseCourante().Nom.Texte(); });
}
void LireColonneEleveStatut(std::string& texte) {
    texte = TexteDe(UniteEnumerations(), E().Statut, [] { return EnumerationCourante().Libelle.Texte(); });
}
void LireColonneEleveEntreprise(std::string& texte) {
    texte = E().Entreprise ? RecupererRaisonSocialeEntrepriseDe(E().Entreprise) : std::string();
}
void LireColonneEleveExamenScolaire(std::string& texte) {
    texte = LibelleExamenScolaire(E().ExamenScolaire);
}

void LireColonneEleveOptions(std::string& texte) {
    texte.clear();
    const auto o = Options();
    for (size_t r = 1; r <= 5 && o[r]; ++r)
        if (!o[r]->empty()) texte += (texte.empty() ? "" : ", ") + *o[r];
}
void LireColonneEleveOption(int rang, std::string& texte) {
    texte = rang >= 1 && rang <= 12 ? Options()[size_t(rang)].value_or(std::string()) : std::string();
}
void LireColonneEleveOption1(std::string& texte) { LireColonneEleveOption(1, texte); }
void LireColonneEleveOption2(std::string& texte) { LireColonneEleveOption(2, texte); }
void LireColonneEleveOption3(std::string& texte) { LireColonneEleveOption(3, texte); }
void LireColonneEleveOption4(std::string& texte) { LireColonneEleveOption(4, texte); }
void LireColonneEleveOption5(std::string& texte) { LireColonneEleveOption(5, texte); }
void LireColonneEleveOption6(std::string& texte) { LireColonneEleveOption(6, texte); }

void LireColonneEleveGroupes(std::string& texte) {
    texte.clear();
    if (!UniteRelationsGroupeEleve().Table()) return;
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    LireGroupesEleveCourantEntreDates(texte, debut, fin);
}

void LireColonneEleveJeuCoeff(std::string& texte) {
    texte.clear();
    TTableStockage* t = UniteEleves().Table();
    if (!t) return;
    double debut = 0, fin = 0;
    AnneeScolaireEleves(debut, fin);
    const uint32_t eleve = StockageNumeroRecordCourant(t);
    if (NotesEcrans.JeuCoefficientsSansObjet(LireClasseEleveEntreDates(eleve, debut, fin))) return;
    texte = NotesEcrans.LibelleJeuCoefficientsDeEleve(eleve);
    if (texte.empty()) texte = TraduireCle("TvlConstStandard");
}
void LireColonneEleveFamille(std::string& texte) {
    texte = DialoguesEcrans.LibelleFamille ? DialoguesEcrans.LibelleFamille() : std::string();
}

void TexteColonneEleve(int numero, std::string& texte) {
    texte.clear();
    switch (numero) {
    case 3: LireColonneEleveNom(texte); break;
    case 4: LireColonneElevePrenom(texte); break;
    case 5: LireColonneElevePrenom2(texte); break;
    case 6: LireColonneElevePrenom3(texte); break;
    case 7: LireColonneEleveNaissance(texte); break;
    case 8: LireColonneEleveSexe(texte); break;
    case 9: LireColonneEleveAdresse1(texte); break;
    case 10: LireColonneEleveAdresse2(texte); break;
    case 11: LireColonneEleveAdresse3(texte); break;
    case 12: LireColonneEleveAdresse4(texte); break;
    case 13: LireColonneEleveCodePostal(texte); break;
    case 14: LireColonneEleveVille(texte); break;
    case 15: LireColonneElevePays(texte); break;
    case 16: LireColonneEleveEmail(texte); break;
    case 17: LireColonneEleveTelPort(texte); break;
    case 20: LireColonneEleveClasse(texte); break;
    case 21: LireColonneEleveLogin(texte); break;
    case 22: LireColonneEleveMotDePasse(texte); break;
    case 23: LireColonneEleveLoginENT(texte); break;
    case 24: LireColonneEleveLieu(texte); break;
    case 25: LireColonneEleveNation(texte); break;
    case 26: LireColonneEleveMajeur(texte); break;
    case 29: LireColonneEleveNoNation(texte); break;
    case 30: LireColonneEleveDateEntree(texte); break;
    case 31: LireColonneEleveDateSortie(texte); break;
    case 32: LireColonneEleveDernEtb(texte); break;
    case 33: LireColonneEleveEtbPrece(texte); break;
    case 34: LireColonneEleveFormation(texte); break;
    case 35: LireColonneEleveRedoubl(texte); break;
    case 36: LireColonneEleveGroupes(texte); break;
    case 37: LireColonneEleveOptions(texte); break;
    case 38: case 39: case 40: case 41: case 42: case 43: LireColonneEleveOption(numero - 37, texte); break;
    case 44: LireColonneEleveQualite(texte); break;
    case 45: LireColonneEleveStatut(texte); break;
    case 46: LireColonneEleveDernForma(texte); break;
    case 47: LireColonneEleveDernClasse(texte); break;
    case 82: LireColonneEleveJeuCoeff(texte); break;
    case 92: LireColonneEleveCertifSecurite(texte); break;
    case 93: LireColonneEleveBrevetInfoInternet(texte); break;
    case 94: LireColonneEleveEntreprise(texte); break;
    case 95: LireColonneEleveExamenScolaire(texte); break;
    case 97: LireColonneEleveFamille(texte); break;
    default: break;
    }
}

bool CleTriEleve(int numero, std::string& cle) {
    std::string texte;
    bool dernier = false;
    switch (numero) {
    case 0:
    case 3: texte = Lire(LireColonneEleveNom); break;
    case 4: texte = Lire(LireColonneElevePrenom), dernier = true; break;
    case 5: texte = Lire(LireColonneElevePrenom2), dernier = true; break;
    case 6: texte = Lire(LireColonneElevePrenom3), dernier = true; break;
    case 7: texte = CleDate(E().DateNaissance); break;
    case 8: texte = Lire(LireColonneEleveSexe); break;
    case 9: texte = Lire(LireColonneEleveAdresse1); break;
    case 10: texte = Lire(LireColonneEleveAdresse2); break;
    case 11: texte = Lire(LireColonneEleveAdresse3); break;
    case 12: texte = Lire(LireColonneEleveAdresse4); break;
    case 13: texte = Lire(LireColonneEleveCodePostal); break;
    case 14: texte = Lire(LireColonneEleveVille); break;
    case 15: texte = Lire(LireColonneElevePays); break;
    case 16: texte = Lire(LireColonneEleveEmail); break;
    case 17: texte = Lire(LireTelPortableBrutEleve), dernier = true; break;
    case 18: texte = std::to_string(int(E().SmsAutorise)); break;
    case 19: texte = std::to_string(int(E().EmailAutorise)); break;
    case 20: texte = Lire(LireColonneEleveClasse), dernier = true; break;
    case 21: texte = Lire(LireColonneEleveLogin), dernier = true; break;
    case 22: texte = Lire(LireColonneEleveMotDePasse), dernier = true; break;
    case 23: texte = Lire(LireColonneEleveLoginENT), dernier = true; break;
    case 24: texte = Lire(LireVilleNaissanceEleve); break;
    case 25: texte = Lire(LireColonneEleveNation); break;
    case 26: texte = Lire(LireColonneEleveMajeur), dernier = true; break;
    case 29: texte = Lire(LireColonneEleveNoNation), dernier = true; break;
    case 30: texte = CleDate(E().DateEntree); break;
    case 31: texte = CleDate(E().DateSortie); break;
    case 35: texte = Lire(LireColonneEleveRedoubl); break;
    case 44: texte = Lire(LireColonneEleveQualite); break;
    case 92: texte = Lire(LireColonneEleveCertifSecurite); break;
    case 93: texte = Lire(LireColonneEleveBrevetInfoInternet); break;
    case 32: texte = Lire(LireColonneEleveDernEtb); break;
    case 33: texte = Lire(LireColonneEleveEtbPrece); break;
    case 34: texte = Lire(LireColonneEleveFormation), dernier = true; break;
    case 36: texte = Lire(LireColonneEleveGroupes), dernier = true; break;
    case 37: texte = Lire(LireColonneEleveOptions), dernier = true; break;
    case 38: case 39: case 40: case 41: case 42: case 43: LireColonneEleveOption(numero - 37, texte), dernier = true; break;
    case 45: texte = Lire(LireColonneEleveStatut); break;
    case 46: texte = Lire(LireColonneEleveDernForma); break;
    case 47: texte = Lire(LireColonneEleveDernClasse); break;
    case 82: texte = Lire(LireColonneEleveJeuCoeff); break;
    case 94: texte = Lire(LireColonneEleveEntreprise); break;
    case 95: texte = Lire(LireColonneEleveExamenScolaire); break;
    case 97: texte = Lire(LireColonneEleveFamille), dernier = true; break;
    default: return false;
    }
    if (dernier && texte.empty()) texte = "zzzz";
    cle = texte.substr(0, 40);
    return true;
}

} // namespace tvl
