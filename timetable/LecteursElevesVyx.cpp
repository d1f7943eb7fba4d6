// The pupils' and guardians' readers. A pupil is created first with its identity, so that the
// base gives it its ident, logins and password, and the file's other fields are then written over
// that record whole; the classes and groups it joins are only staged, the engine places it.
#include "timetable/LecteursElevesVyx.h"

#include <climits>
#include <map>
#include <string>

#include "recordstore/Stockage.h"
#include "tables/EcnDonnee.h"
#include "tables/FichierBasePourTables.h"
#include "tables/LectureDBase.h"
#include "tables/NumerosTables.h"
#include "timetable/ImportVyx.h"
#include "timetable/LignesImportVyx.h"
#include "tables/personnes/CorrespondancesEleves.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlPays.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

namespace lecteurs_eleves_vyx {

int32_t Nombre(const FichierDBase& f, const std::string& nom) { return f.LireEntier(nom, INT32_MIN, INT32_MAX); }

// The field, or the later one replacing it when the file has that.
int32_t NombreRemplace(const FichierDBase& f, const char* nom, const char* remplacant) {
    return Nombre(f, f.ChampExiste(remplacant) ? remplacant : nom);
}

// The record number of the record of that ident in the unit's table, 0 when none; cursor kept.
uint32_t NumeroParIdent(TUniteTable& unite, uint32_t ident) {
    if (!unite.Table() || ident == 0) return 0;
    TPositionSauvee garde(unite.Table());
    return unite.TrouverParIdent(ident) ? StockageNumeroRecordCourant(unite.Table()) : 0;
}

// Plain ASCII of the 1252 letters with accents, upper case, trimmed.
std::string Pli(const std::string& s) {
    static const std::string kAvec = "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD"
                                     "\xE0\xE1\xE2\xE3\xE4\xE5\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF1\xF2\xF3\xF4\xF5\xF6\xF9\xFA\xFB\xFC\xFD\xFF";
    static const std::string kSans = "AAAAAACEEEEIIIINOOOOOUUUUYAAAAAACEEEEIIIINOOOOOUUUUYY";
    std::string r;
    for (char c : s) {
        const auto p = kAvec.find(c);
        char d = p == std::string::npos ? c : kSans[p];
        if (d >= 'a' && d <= 'z') d = char(d - 'a' + 'A');
        r += d;
    }
    const auto debut = r.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return r.substr(debut, r.find_last_not_of(' ') - debut + 1);
}

// The fields of a VYX_ELEVE.DBF row beyond the identity, into the record; for an update, an
// address, postcode, town or e-mail empty in the file keeps the record's.
void LireChampsEleve(const FichierDBase& f, Eleve& e, const std::array<uint8_t, 7>& ouverts, bool miseAJour = false) {
    const auto texte = [miseAJour](auto& champ, const std::string& valeur) {
        if (!miseAJour || !valeur.empty()) champ.Affecter(valeur);
    };
    if (f.ChampExiste("PRENOM2")) e.Prenom2.Affecter(f.LireChaine("PRENOM2"));
    if (f.ChampExiste("PRENOM3")) e.Prenom3.Affecter(f.LireChaine("PRENOM3"));
    if (f.ChampExiste("LIEUN") && UniteLieux().Table()) {
        TPositionSauvee garde(UniteLieux().Table());
        const std::string lieu = f.LireChaine("LIEUN");
        if (!lieu.empty() && ChercherLieuParLibelle(lieu)) e.LieuNaissance = StockageNumeroRecordCourant(UniteLieux().Table());
    }
    if (f.ChampExiste("NAT") && UnitePays().Table()) {
        TPositionSauvee garde(UnitePays().Table());
        const std::string nat = f.LireChaine("NAT");
        if (!nat.empty() && PaysTrouverParNom(nat)) e.Nationalite = StockageNumeroRecordCourant(UnitePays().Table());
    }
    if (f.ChampExiste("SEXE")) e.Sexe = uint8_t(Nombre(f, "SEXE"));
    if (f.ChampExiste("IMEF") || f.ChampExiste("IMEF_0")) {
        LigneImportMef mef{};
        if (LigneImportParIdent(ImportMefs, NombreRemplace(f, "IMEF", "IMEF_0"), mef)) e.AnneeCourante.Mef = mef.Mef;
    }
    if (f.ChampExiste("RED") || f.ChampExiste("RED_0")) e.AnneeCourante.Redoublant = uint8_t(NombreRemplace(f, "RED", "RED_0"));
    if (f.ChampExiste("IREGIME") || f.ChampExiste("REGIME_0")) {
        LigneImportRegime regime{};
        const uint32_t numero = LigneImportParIdent(ImportRegimes, NombreRemplace(f, "IREGIME", "REGIME_0"), regime)
                                    ? NumeroParIdent(UniteRegimesEleve(), regime.Regime) : 0;
        if (numero != 0) {
            e.AnneeCourante.Regime = numero;
            RegimeEleve r{};
            StockageLireRecord(UniteRegimesEleve().Table(), numero, &r, sizeof r);
            for (size_t j = 0; j < 7; ++j) e.Repas[j] = ouverts[j] ? r.Genre : 0;
        }
    }
    static const char* const kAdresses[] = {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"};
    for (int i = 0; i < 4; ++i)
        if (f.ChampExiste(kAdresses[i])) texte(e.Adresse[i], f.LireChaine(kAdresses[i]));
    if (f.ChampExiste("CODEPOST")) texte(e.CodePostal, f.LireChaine("CODEPOST"));
    if (f.ChampExiste("IVILLE")) {
        LigneImportVille ville{};
        if (LigneImportParIdent(ImportVilles, Nombre(f, "IVILLE"), ville)) texte(e.Ville, ville.Libelle.Texte());
    }
    if (f.ChampExiste("IPAYS")) {
        const int32_t ident = Nombre(f, "IPAYS");
        LigneImportPays pays{};
        if (ident != 0 && LigneImportParIdent(ImportPays, ident, pays))
            if (const uint32_t numero = NumeroParIdent(UnitePays(), pays.Pays)) e.Pays = numero;
    }
    // the pupil's record has one telephone
    if (f.ChampExiste("TELEPHON")) texte(e.Portable, f.LireChaine("TELEPHON"));
    if (f.ChampExiste("MAIL")) texte(e.Email, f.LireChaine("MAIL"));
}

// The groups of the fields IG1, IG2, ... staged for the pupil, or for a proposed pupil's image.
void StagerGroupes(const FichierDBase& f, uint32_t eleve, uint32_t numeroImage = 0) {
    for (int n = 1; f.ChampExiste("IG" + std::to_string(n)); ++n) {
        LigneImportGroupe groupe{};
        const int32_t ident = Nombre(f, "IG" + std::to_string(n));
        if (!LigneImportParIdent(ImportGroupes, ident, groupe)) continue;
        LigneImportEleveGroupe l{};
        l.Groupe = ident;
        l.Eleve = eleve;
        l.NumeroImage = numeroImage;
        AjouterLigneImport(ImportElevesGroupes, l);
    }
}

// The staged row of a proposed pupil's image, with his staged class and groups when the row is of
// the year: they name the image only, the matching's validation names the pupil.
void StagerImageEnAttente(const FichierDBase& f, uint32_t numeroImage, double sortie, bool annee) {
    LigneImportClasse classe{};
    const int32_t identClasse = annee && f.ChampExiste("ICLASSE") ? Nombre(f, "ICLASSE") : 0;
    LigneImportEleve l{};
    l.Ident = Nombre(f, "IDENT");
    l.Classe = identClasse != 0 && LigneImportParIdent(ImportClasses, identClasse, classe) ? identClasse : 0;
    l.NumeroImage = numeroImage;
    l.DateSortie = sortie;
    AjouterLigneImport(ImportEleves, l);
    if (annee) StagerGroupes(f, 0, numeroImage);
}

// The image of a proposed pupil and his staged row and groups, which name no pupil but the image:
// the matching's validation creates or names him. An image refused for its identity (a second row
// of the file with it) stages nothing.
void ProposerEleveVyx(const FichierDBase& f, const ContexteElevesVyx& contexte, const std::string& nom, const std::string& prenom,
                      const std::string& numeroNational, double naissance, double sortie) {
    const std::array<uint8_t, 7> jours = contexte.JoursOuvres ? *contexte.JoursOuvres : FichierBaseTables.GrilleHeures().JoursOuvres;
    Eleve image;
    ElevesInitialiserEnregistrement(image);
    LireChampsEleve(f, image, jours);
    image.Nom.Affecter(nom);
    image.Prenom.Affecter(prenom);
    image.DateNaissance = naissance;
    image.NumeroNational.Affecter(numeroNational);
    image.DateSortie = sortie;
    if (!AjouterImageEleve(image, 0)) return;
    StagerImageEnAttente(f, DerniereImageEleve(), sortie, sortie == 0 || sortie > contexte.PremiereDateAnnee);
}

// A current pupil of the base known by his national number under other names, during an update
// that matches its pupils: proposed, his image built on his record with the file's fields (his own
// identity kept, as the update writes them). His staged row names the image only until the user
// answers, so that the guardians and options the import reads before the answer are written on no
// base pupil; an accepted row names him then. With the new pupils' choice too, the row carries his
// staged class and groups as a new pupil's does, for a refusal to make him in his class. A second
// row of the file for the same base pupil proposes nothing, so that rows and images stay paired.
void ProposerMiseAJourEleveVyx(const FichierDBase& f, const std::string& nom, const std::string& prenom, double naissance) {
    const std::string numeroNational = f.ChampExiste("NNA") ? f.LireChaine("NNA") : std::string();
    if (!CorrespondancesEleves || numeroNational.empty() || !ElevesTrouverParNumeroNational(numeroNational) || EleveEstHistorique())
        return;
    if (ImageEleveEnAttente(EleveCourant().Nom.Texte(), EleveCourant().Prenom.Texte(), EleveCourant().DateNaissance)) return;
    const uint32_t lignes = NombreCorrespondancesEleves();
    if (!ProposerEleveParNumero(nom, prenom, 0, numeroNational, naissance) || NombreCorrespondancesEleves() == lignes) return;
    Eleve image = EleveCourant();
    if (f.ChampExiste("DATESORT")) image.DateSortie = f.LireDate("DATESORT");
    LireChampsEleve(f, image, FichierBaseTables.GrilleHeures().JoursOuvres, true);
    if (!AjouterImageEleve(image, 0)) return;
    const double sortie = image.DateSortie;
    if (ImportVyxEnCours && ImportVyxEnCours->NouveauxEleves) {
        StagerImageEnAttente(f, DerniereImageEleve(), sortie, sortie == 0 || sortie > FichierBaseTables.LireCalendrier().PremierJour);
        return;
    }
    LigneImportEleve l{};
    l.Ident = Nombre(f, "IDENT");
    l.NumeroImage = DerniereImageEleve();
    l.DateSortie = sortie;
    AjouterLigneImport(ImportEleves, l);
}

} // namespace lecteurs_eleves_vyx

using namespace lecteurs_eleves_vyx;

bool MemesNomsSansAccents(const std::string& a, const std::string& b) { return Pli(a) == Pli(b); }

bool LireEleveVyx(const FichierDBase& f, const ContexteElevesVyx& contexte) {
    const std::string nom = f.LireChaine("NOM"), prenom = f.LireChaine("PRENOM");
    const std::string numeroNational = f.LireChaine("NNA");
    const double naissance = f.LireDate("DATEN");
    const double sortie = f.ChampExiste("DATESORT") ? f.LireDate("DATESORT") : 0;
    if (!UniteEleves().Table()) return false;
    const bool construction = contexte.TypeImport == 2 || contexte.TypeImport == 3;
    if (!construction) {
        // A pupil of the base known under other names creates no second pupil: during an import
        // that matches its pupils he is proposed, his row and groups staged on his image until the
        // user says whether he is the base's.
        TPositionSauvee garde(UniteEleves().Table());
        const bool connu = ElevesTrouverParNomPrenomDate(nom, prenom, naissance) && StockageStatut == 1;
        if (!connu && !numeroNational.empty() && ElevesTrouverParNumeroNational(numeroNational) && !EleveEstHistorique()) {
            // with the update's choice too, the update's reader proposed him on his own record
            const bool parLaMiseAJour = (contexte.DonneesAImporter & kDonneesMiseAJourEleves) != 0;
            if (!parLaMiseAJour && CorrespondancesEleves && ProposerEleveParNumero(nom, prenom, 0, numeroNational, naissance))
                ProposerEleveVyx(f, contexte, nom, prenom, numeroNational, naissance, sortie);
            return false;
        }
        // a second row of the identity of a proposed pupil, as of a pupil made (an update's image
        // carries the base pupil's identity, its row the file's)
        if (ImageEleveEnAttente(nom, prenom, naissance) || PropositionEleveEnAttente(nom, prenom, naissance)) return false;
    }
    // Every value of the row is read before the pupil is made: one that does not convert ends the
    // reading with nothing of the row in the base, and a second reading of the file stops there too
    // instead of skipping the pupil made and reading on.
    const std::array<uint8_t, 7> jours = contexte.JoursOuvres ? *contexte.JoursOuvres : FichierBaseTables.GrilleHeures().JoursOuvres;
    Eleve valeurs;
    ElevesInitialiserEnregistrement(valeurs);
    LireChampsEleve(f, valeurs, jours);
    const bool annee = sortie == 0 || sortie > contexte.PremiereDateAnnee;
    LigneImportClasse classe{};
    const int32_t identClasse = annee && f.ChampExiste("ICLASSE") ? Nombre(f, "ICLASSE") : 0;
    const bool classeStagee = identClasse != 0 && LigneImportParIdent(ImportClasses, identClasse, classe);
    const int32_t ident = classeStagee ? Nombre(f, "IDENT") : 0;
    for (int n = 1; annee && f.ChampExiste("IG" + std::to_string(n)); ++n) Nombre(f, "IG" + std::to_string(n));
    if (!CreerEleve(nom, prenom, 0, naissance)) return false;
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    Eleve e = EleveCourant();
    e.NumeroNational.Affecter(numeroNational);
    LireChampsEleve(f, e, jours);
    ModifierEleve(e, false);
    StockageAllerAuRecord(UniteEleves().Table(), eleve);
    if (annee) {
        if (classeStagee) {
            LigneImportEleve l{};
            l.Ident = ident;
            l.Classe = identClasse;
            l.Eleve = eleve;
            l.DateSortie = sortie;
            AjouterLigneImport(ImportEleves, l);
        } else if (sortie > 0) {
            ModifierDateSortieEleve(true, false, sortie);
        }
        StagerGroupes(f, eleve);
    } else {
        ModifierDateSortieEleve(true, false, sortie);
    }
    return false;
}

bool MettreAJourEleveVyx(const FichierDBase& f) {
    const std::string nom = f.LireChaine("NOM"), prenom = f.LireChaine("PRENOM");
    const double naissance = f.LireDate("DATEN");
    TTableStockage* t = UniteEleves().Table();
    if (!t) return false;
    TPositionSauvee garde(t);
    Eleve cherche{};
    cherche.Nom.Affecter(RognerTexteEleve(nom));
    cherche.Prenom.Affecter(RognerTexteEleve(prenom));
    if (!ElevesTrouverParNomPrenomDate(nom, prenom, naissance) || StockageStatut != 1 || EleveCourant().Nom.Texte() != cherche.Nom.Texte() ||
        EleveCourant().Prenom.Texte() != cherche.Prenom.Texte() || EleveCourant().DateNaissance != naissance || EleveEstHistorique()) {
        ProposerMiseAJourEleveVyx(f, nom, prenom, naissance);
        return false;
    }
    const uint32_t eleve = StockageNumeroRecordCourant(t);
    LigneImportEleve l{};
    l.Ident = Nombre(f, "IDENT");
    l.Eleve = eleve;
    const bool avecSortie = f.ChampExiste("DATESORT");
    l.DateSortie = avecSortie ? f.LireDate("DATESORT") : EleveCourant().DateSortie;
    AjouterLigneImport(ImportEleves, l);
    StockageAllerAuRecord(t, eleve);
    if (avecSortie && l.DateSortie == 0 && EleveCourant().DateSortie > 0) ModifierDateSortieEleve(true, false, 0);
    Eleve e = EleveCourant();
    LireChampsEleve(f, e, FichierBaseTables.GrilleHeures().JoursOuvres, true);
    ModifierEleve(e, false);
    return false;
}

bool LireResponsableVyx(const FichierDBase& f) {
    LigneImportResponsable l{};
    l.Ident = Nombre(f, "IDENT");
    l.Civilite = Nombre(f, "ICIVILIT");
    l.Nom.Affecter(f.LireChaine("NOM"));
    l.Prenoms.Affecter(f.LireChaine("PRENOMS"));
    l.Adresse1.Affecter(f.LireChaine("ADRESSE1"));
    l.Adresse2.Affecter(f.LireChaine("ADRESSE2"));
    if (f.ChampExiste("ADRESSE3")) l.Adresse3.Affecter(f.LireChaine("ADRESSE3"));
    if (f.ChampExiste("ADRESSE4")) l.Adresse4.Affecter(f.LireChaine("ADRESSE4"));
    l.CodePostal.Affecter(f.LireChaine("CODEPOST"));
    LigneImportVille ville{};
    if (LigneImportParIdent(ImportVilles, Nombre(f, "IVILLE"), ville)) l.Ville.Affecter(ville.Libelle.Texte());
    if (f.ChampExiste("IPAYS")) l.Pays = Nombre(f, "IPAYS");
    l.Courriel.Affecter(f.LireChaine("EMAIL"));
    l.MotDePasse.Affecter(f.LireChaine("MOTPASSE"));
    l.Telephone.Affecter(f.LireChaine("TELEPHON"));
    l.TelephonePortable.Affecter(f.LireChaine("PORTABLE"));
    if (l.TelephonePortable.Longueur > 0) l.AccepteSMS = Nombre(f, "SMS");
    if (f.ChampExiste("TELBUR")) l.TelephoneBureau.Affecter(f.LireChaine("TELBUR"));
    if (f.ChampExiste("NBENFCH")) l.EnfantsEtablissement = Nombre(f, "NBENFCH");
    if (f.ChampExiste("NBENF2D")) l.EnfantsSecondaire = Nombre(f, "NBENF2D");
    AjouterLigneImport(ImportResponsables, l);
    return false;
}

namespace lecteurs_eleves_vyx {

// The row's guardian into the block: identity, address and country always; its e-mail and phones
// all when `tout`, else only those the row does not leave empty.
void RemplirBloc(BlocResponsable& b, const LigneImportResponsable& r, bool tout) {
    b.Nom.Affecter(r.Nom.Texte());
    b.Prenoms.Affecter(r.Prenoms.Texte());
    b.Adresse1.Affecter(r.Adresse1.Texte());
    b.Adresse2.Affecter(r.Adresse2.Texte());
    b.Adresse3.Affecter(r.Adresse3.Texte());
    b.Adresse4.Affecter(r.Adresse4.Texte());
    b.CodePostal.Affecter(r.CodePostal.Texte());
    b.Ville.Affecter(r.Ville.Texte());
    LigneImportPays pays{};
    if (r.Pays != 0 && LigneImportParIdent(ImportPays, r.Pays, pays))
        if (const uint32_t numero = NumeroParIdent(UnitePays(), pays.Pays)) b.Pays = numero;
    const auto contact = [tout](auto& champ, const auto& valeur) {
        if (tout || valeur.Longueur > 0) champ.Affecter(valeur.Texte());
    };
    contact(b.Email, r.Courriel);
    contact(b.TelFixe, r.Telephone);
    contact(b.TelPortable, r.TelephonePortable);
    contact(b.TelBureau, r.TelephoneBureau);
    if (!tout) return;
    b.AutorisationSMS = r.AccepteSMS == 1;
    if (r.MotDePasse.Longueur > 0) b.MotDePasse = r.MotDePasse;
}

bool AdresseDifferente(const BlocResponsable& a, const BlocResponsable& b) {
    const auto differe = [](const auto& x, const auto& y) { return x.Longueur > 0 && x.Texte() != y.Texte(); };
    return differe(b.Adresse1, a.Adresse1) || differe(b.Adresse2, a.Adresse2) || differe(b.CodePostal, a.CodePostal) ||
           differe(b.Ville, a.Ville);
}

// A guardians record of the base holding both guardians under these names, 0 when none.
uint32_t ResponsablesDeMemesNoms(const Responsables& r) {
    TTableStockage* t = UniteResponsables().Table();
    if (!t || r.R[0].Nom.Longueur == 0) return 0;
    uint32_t trouve = 0;
    UniteResponsables().Parcourir(0, [&] {
        const Responsables& c = EnregistrementCourant<Responsables>(t);
        for (int i = 0; i < 2; ++i)
            if (!MemesNomsSansAccents(c.R[i].Nom.Texte(), r.R[i].Nom.Texte()) ||
                !MemesNomsSansAccents(c.R[i].Prenoms.Texte(), r.R[i].Prenoms.Texte()))
                return false;
        trouve = StockageNumeroRecordCourant(t);
        return true;
    });
    return trouve;
}

void MarquerResponsable(int32_t ident, uint32_t numero, int32_t rang) {
    if (ident <= 0 || !ImportResponsables) return;
    LigneImportResponsable cle{};
    cle.Ident = ident;
    EnregistrementCourant<LigneImportResponsable>(ImportResponsables) = cle;
    StockageChercherCle(ImportResponsables, kIndexImportIdent);
    if (StockageStatut != 1) return;
    auto& l = EnregistrementCourant<LigneImportResponsable>(ImportResponsables);
    l.Responsables = numero;
    l.NumeroResponsable = rang;
    StockageModifierRecord(ImportResponsables);
}

} // namespace lecteurs_eleves_vyx

bool LierResponsablesEleveVyx(const FichierDBase& f) {
    LigneImportEleve ligneEleve{};
    if (!LigneImportParIdent(ImportEleves, Nombre(f, "IELEVE"), ligneEleve, kIndexImportElevesIdent) || ligneEleve.Eleve == 0) return false;
    int32_t resp1 = Nombre(f, "IRESP1"), resp2 = Nombre(f, "IRESP2");
    LigneImportResponsable r1{}, r2{};
    if (resp1 > 0 && !LigneImportParIdent(ImportResponsables, resp1, r1)) return false;
    if (resp1 <= 0) {
        resp1 = resp2, resp2 = 0;
        if (resp1 > 0 && !LigneImportParIdent(ImportResponsables, resp1, r1)) resp1 = 0;
    }
    const bool second = resp2 > 0 && LigneImportParIdent(ImportResponsables, resp2, r2);
    if (resp1 <= 0 || !UniteResponsables().Table()) return false;

    TTableStockage* eleves = UniteEleves().Table();
    TPositionSauvee garde(eleves);
    if (!StockageAllerAuRecord(eleves, ligneEleve.Eleve)) return false;
    const uint32_t precedent = EleveCourant().Responsables;
    Responsables r{};
    const bool existant = precedent != 0 && StockageLireRecord(UniteResponsables().Table(), precedent, &r, sizeof r);
    if (!existant) {
        ResponsablesInitialiserEnregistrement(r);
        ResponsablesInitialiserBloc(r.R[0]);
        ResponsablesInitialiserBloc(r.R[1]);
    }
    const auto positif = [&](const char* champ, int32_t& valeur) {
        if (f.ChampExiste(champ))
            if (const int32_t v = Nombre(f, champ); v > 0) valeur = v;
    };
    int32_t gep = int32_t(r.NumeroGEP);
    positif("NEREGEP", gep);
    r.NumeroGEP = uint32_t(gep);
    if (f.ChampExiste("NBENFCH")) {
        positif("NBENFCH", r.NbEnfantsACharge);
        positif("NBENF2D", r.NbEnfantsSecondDegre);
    } else {
        // the guardian's counts replace the record's under the same rule: a row without them
        // leaves a known family's counts as they are
        if (r1.EnfantsEtablissement > 0) r.NbEnfantsACharge = r1.EnfantsEtablissement;
        if (r1.EnfantsSecondaire > 0) r.NbEnfantsSecondDegre = r1.EnfantsSecondaire;
    }
    positif("NBENFET", r.NbEnfantsDansEts);
    LigneImportResponsable vide{};
    const LigneImportResponsable* lignes[2] = {&r1, second ? &r2 : &vide};
    for (int i = 0; i < 2; ++i) {
        BlocResponsable& b = r.R[i];
        const LigneImportResponsable& l = *lignes[i];
        const bool change = !MemesNomsSansAccents(b.Nom.Texte(), l.Nom.Texte()) || !MemesNomsSansAccents(b.Prenoms.Texte(), l.Prenoms.Texte());
        const uint8_t sms = change ? 0 : b.AutorisationSMS;
        RemplirBloc(b, l, change || !existant);
        if (!existant) continue;
        b.AutorisationSMS = sms;
        if (b.AutorisationSMS == 0 && b.TelPortable.Longueur > 0 && l.AccepteSMS == 1) b.AutorisationSMS = 1;
        if (change && l.Nom.Longueur > 0) {
            b.LoginCrypte.Affecter(ConstruireLoginResponsable(l.Nom.Texte(), l.Prenoms.Texte()));
            b.LoginENTCrypte.Affecter(GenererLoginENTResponsable());
            b.MotDePasse.Affecter("");
        } else if (change) {
            ResponsablesInitialiserBloc(b);
        }
        const char* convocation = i == 0 ? "R1CONVOC" : "R2CONVOC";
        if (f.ChampExiste(convocation)) b.DestinataireBulletin = b.DestinataireCourrier = Nombre(f, convocation) == 1;
    }
    if (existant) {
        ResponsablesAssurerMotsDePasse(r);
        if (r.R[0].DestinataireBulletin == 0 && r.R[1].DestinataireBulletin == 0) r.R[0].DestinataireBulletin = 1;
        if (r.R[0].DestinataireCourrier == 0 && r.R[1].DestinataireCourrier == 0) r.R[0].DestinataireCourrier = 1;
    } else {
        r.R[0].DestinataireBulletin = r.R[0].DestinataireCourrier = 1;
        r.R[1].DestinataireBulletin = AdresseDifferente(r.R[0], r.R[1]) ? 1 : 0;
        r.R[1].DestinataireCourrier = 0;
    }

    uint32_t numero = ResponsablesDeMemesNoms(r);
    if (numero != 0) {
        StockageAllerAuRecord(UniteResponsables().Table(), numero);
        const Responsables& ancien = ResponsablesCourant();
        for (int i = 0; i < 2; ++i) {
            r.R[i].MotDePasse = ancien.R[i].MotDePasse;
            r.R[i].LoginCrypte = ancien.R[i].LoginCrypte;
            r.R[i].LoginENTCrypte = ancien.R[i].LoginENTCrypte;
        }
        if (!ModifierResponsables(r)) return false;
    } else {
        if (!CreerResponsables(r)) return false;
        numero = StockageNumeroRecordCourant(UniteResponsables().Table());
    }
    StockageAllerAuRecord(eleves, ligneEleve.Eleve);
    ModifierResponsablesEleve(numero, true);
    MarquerResponsable(resp1, numero, 1);
    if (second) MarquerResponsable(resp2, numero, 2);
    return false;
}

bool LireMatiereEleveVyx(const FichierDBase& f) {
    LigneImportMatiereEleve l{};
    l.Matiere = Nombre(f, "IMAT");
    l.Eleve = Nombre(f, "IELE");
    l.Ordre = Nombre(f, "ORDRE");
    AjouterLigneImport(ImportMatieresEleves, l);
    return false;
}

TLecteurImport LecteurElevesVyx(const std::string& fichier, const ContexteElevesVyx& contexte) {
    if (fichier == "VYX_ELEVE.DBF") return [contexte](const FichierDBase& f) { return LireEleveVyx(f, contexte); };
    if (fichier == "VYX_RESPONSABLE.DBF") return LireResponsableVyx;
    if (fichier == "VYX_RESPONSABLESELEVE.DBF") return LierResponsablesEleveVyx;
    if (fichier == "VYX_MATIEREELEVE.DBF") return LireMatiereEleveVyx;
    return {};
}

} // namespace tvl
