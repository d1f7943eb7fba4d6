#include "admin/users/ComptesIntegres.h"

#include <cstring>
#include <initializer_list>
#include <optional>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"

namespace tvl {

namespace {

bool MemeTexteComptesIntegres(const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b) == 0; }

// Un compte du personnel : son code et la clé du nom qu'il partage avec son groupe.
struct CompteDuPersonnel {
    const char* Code;
    const char* CleGroupe;
};
constexpr CompteDuPersonnel kComptesDuPersonnel[] = {
    {"CE", "ComptesIntegresGroupeCPE"},
    {"SU", "ComptesIntegresGroupeSurveillants"},
    {"CO", "ComptesIntegresGroupeConseiller"},
};

// Un groupe du personnel et ses droits, en positions de l'enregistrement de 96 octets : posés puis
// ôtés, sur l'ensemble complet ou sur l'ensemble vide.
struct RegleGroupeIntegre {
    const char* Cle;
    uint8_t Nature;
    bool Complet;
    std::initializer_list<int> Poses;
    std::initializer_list<int> Otes;
    bool Personnel; // les carnets, les absences et l'emploi du temps des professeurs ôtés en dernier
};
const RegleGroupeIntegre kGroupesIntegres[] = {
    {"ComptesIntegresGroupeCPE", ngModification, true, {}, {22, 24, 29, 41, 80}, true},
    {"ComptesIntegresGroupeSurveillants", ngModification, false, {31, 84, 85}, {}, true},
    // partis de l'ensemble vide : seuls les droits posés sont donnés
    {"ComptesIntegresGroupeConseiller", ngModification, false,
     {28, 37, 38, 39, 68, 76, 77, 79, 81, 82, 84, 85, 87, 88},
     {2, 3, 4, 8, 9, 15, 22, 23, 24, 25, 29, 30, 31, 40, 41, 74, 78, 80, 83}, true},
    {"ComptesIntegresGroupeEncadrement", ngModification, false,
     {37, 68, 76, 77, 79, 81, 82, 84, 85},
     {2, 3, 4, 8, 9, 15, 22, 23, 24, 25, 28, 29, 30, 31, 38, 39, 40, 41, 74, 78, 80, 83, 87, 88}, true},
    {"ComptesIntegresGroupeDivers", ngSaisieAbsences, false, {31, 89}, {}, false},
};

// Le droit à une position de l'enregistrement : 53 octets, 3 de remplissage, les deux nombres de
// semaines (56 à 63), puis 29 octets (64 à 92).
std::optional<Droit> DroitALaPosition(int position) {
    if (position >= 0 && position < 53) return Droit(position);
    if (position >= 64 && position < 93) return Droit(position - 11);
    return std::nullopt;
}

void FixerDroitALaPosition(TDroitsFonctionnels& d, int position, uint8_t valeur) {
    if (const auto droit = DroitALaPosition(position)) d[*droit] = valeur;
}

const RegleGroupeIntegre* RegleDuGroupe(const std::string& nom) {
    for (const RegleGroupeIntegre& r : kGroupesIntegres)
        if (MemeTexteComptesIntegres(nom, TraduireCle(r.Cle))) return &r;
    return nullptr;
}

// Le nom du groupe d'un compte du personnel, vide pour un autre code.
std::string GroupeDuCode(const std::string& code) {
    for (const CompteDuPersonnel& c : kComptesDuPersonnel)
        if (MemeTexteComptesIntegres(code, c.Code)) return TraduireCle(c.CleGroupe);
    return {};
}

} // namespace

void DroitsGroupeIntegre(const std::string& nom, EnsembleDroits& droits) {
    // un nom hors des cinq part de l'ensemble vide et n'y gagne rien
    const RegleGroupeIntegre* regle = RegleDuGroupe(nom);
    TDroitsFonctionnels d;
    ConvertirEnsembleEnDroits(regle && regle->Complet ? EnsembleComplet() : EnsembleDroits{}, d);
    if (regle) {
        for (int p : regle->Poses) FixerDroitALaPosition(d, p, 1);
        for (int p : regle->Otes) FixerDroitALaPosition(d, p, 0);
        if (regle->Personnel)
            for (int p : {2, 3, 4, 8, 9}) FixerDroitALaPosition(d, p, 0);
    }
    ConvertirDroitsEnEnsemble(d, droits);
}

void CreerComptesIntegres(bool tableVide) {
    if (tableVide)
        for (const CompteDuPersonnel& c : kComptesDuPersonnel) {
            if (!CreerUtilisateur(c.Code)) continue;
            TUtilisateur u = UtilisateurCourant();
            u.Nom.Affecter(TraduireCle(c.CleGroupe));
            ModifierUtilisateurCourant(u);
        }
    CreerUtilisateur(kCodeEnt);
}

bool EstCompteENT() { return MemeTexteComptesIntegres(UtilisateurCourant().Code.Texte(), kCodeEnt); }

void CreerGroupesIntegres(bool tableVide) {
    if (!tableVide) return;
    for (const RegleGroupeIntegre& r : kGroupesIntegres) {
        const std::string nom = TraduireCle(r.Cle);
        if (!CreerGroupeUtilisateurs(nom)) continue;
        TGroupeUtilisateurs g = GroupeUtilisateursCourant();
        g.Nature = r.Nature;
        EnsembleDroits droits;
        DroitsGroupeIntegre(nom, droits);
        std::memcpy(g.Droits, droits.data(), sizeof g.Droits);
        ModifierGroupeUtilisateursCourant(g);
    }
}

void CreerProfilServeurBidon() {
    TProfilServeur p{};
    p.Nom.Affecter(kProfilBidon);
    CreerProfilServeur(p);
}

bool EstProfilBidon() { return MemeTexteComptesIntegres(ProfilServeurCourant().Nom.Texte(), kProfilBidon); }

void AffecterComptesIntegres(bool tousLesComptes) {
    // appelé en fin de complétion d'un chargement : aucun curseur n'y est attendu en place
    if (!ChercherProfilServeurParNom(kProfilBidon) || !EstProfilBidon()) return;
    const uint32_t profil = ProfilServeurCourant().Ident;
    ParcourirUtilisateurs([&] {
        std::string groupe;
        if (EstUtilisateurPredefini()) groupe = NomGroupeCourantBaseUtilisateurs();
        else if (tousLesComptes) groupe = GroupeDuCode(UtilisateurCourant().Code.Texte());
        const uint32_t utilisateur = UtilisateurCourant().Ident;
        if (!groupe.empty() && ChercherGroupeUtilisateursParNom(groupe))
            AffecterUtilisateurAuProfilUtilPourPrfSrv(utilisateur, GroupeUtilisateursCourant().Ident, profil);
        return false;
    });
}

bool EstCompteIntegre() { return EstUtilisateurPredefini() || !GroupeDuCode(UtilisateurCourant().Code.Texte()).empty(); }

bool ChangerMotDePasseForce(const std::string& codeMotDePasse) { return ChangerMotDePasseUtilisateur(codeMotDePasse, true); }

void InitialiserComptesIntegres() {
    AdministrationPourDonnees& a = AdministrationDonnees;
    a.CreerComptesIntegres = CreerComptesIntegres;
    a.EstCompteENT = EstCompteENT;
    a.CreerGroupesIntegres = CreerGroupesIntegres;
    a.CreerProfilServeurBidon = CreerProfilServeurBidon;
    a.AffecterComptesIntegres = AffecterComptesIntegres;
    a.EstCompteIntegre = EstCompteIntegre;
    // les comptes prédéfinis sont affectés à "Bidon" à chaque chargement : l'effacement des
    // utilisateurs sans affectation ne les atteint pas
    DefinirSuppressionUtilisateursOrphelins(true);
}

void FinaliserComptesIntegres() {
    DefinirSuppressionUtilisateursOrphelins(false);
    AdministrationPourDonnees& a = AdministrationDonnees;
    const AdministrationPourDonnees defauts;
    a.CreerComptesIntegres = defauts.CreerComptesIntegres;
    a.EstCompteENT = defauts.EstCompteENT;
    a.CreerGroupesIntegres = defauts.CreerGroupesIntegres;
    a.CreerProfilServeurBidon = defauts.CreerProfilServeurBidon;
    a.AffecterComptesIntegres = defauts.AffecterComptesIntegres;
    a.EstCompteIntegre = defauts.EstCompteIntegre;
}

} // namespace tvl
