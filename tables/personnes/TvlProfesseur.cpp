/*
 * Keeps the teachers: reads the layouts of two kinds of file, writes the current ones, and
 * creates, changes, archives, deletes, finds, walks and formats teachers. Most functions work on
 * the record under the cursor of UniteProfesseur, whose buffer C_Professeur exposes; a search
 * fills key fields in that same buffer, so callers take copies or save the position first. Login,
 * e-mail and address live in a separate personal-data record reached through InfosProfesseur.
 * Other tables join in through the cascade lists of TablesProfesseurs, run at creation, archiving,
 * deletion and merge. InitialiserProfesseurs has to run first, and FinaliserProfesseurs undoes it.
 */
#include "tables/personnes/TvlProfesseur.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "foundation/Codage.h"
#include "foundation/QzFile.h"
#include "platform/windows/Collation.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/EcritureFusionnee.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/CatalogueTables.h"
#include "tables/CreationsAnnoncees.h"
#include "tables/utilisateurs/ConnexionProfesseur.h"
#include "tables/personnes/FamillePersonnels.h"
#include "tables/Referentiels.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/services/ServicesParcours.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/personnes/TvlCivilite.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/services/TvlService.h"

namespace tvl {

// A record number, 0 for nobody, which holds for the table as loaded. IdentProfesseurConnecte is
// the lasting identifier that the load compares with the records read, in order to find this
// number again.
uint32_t ProfesseurConnecte = 0;
uint32_t IdentProfesseurConnecte = 0;
bool ProfesseurConnecteEstProfPrincipal = false;
bool FichierProfesseurEnCours = false;
// Hooks that other tables fill in: cascades for creation, archiving, deletion and merge, the
// handling of namesakes, and the link to a sub-family. FinaliserProfesseurs empties them.
TablesPourProfesseurs TablesProfesseurs;

std::string LireMotDePasseSuperviseur() {
    if (BaseUtilisateurs.Utilisateurs) {
        // The guard puts the users' cursor back where the caller had it, since the search by code
        // moves it. The text is copied into the result before that happens.
        TPositionSauvee position(BaseUtilisateurs.Utilisateurs);
        if (ChercherUtilisateurParCode(kCodeSuperviseur)) return UtilisateurCourant().MotDePasse.Texte();
    }
    return TMotDePasse::Codage.Coder("", "").substr(0, 16);
}

namespace {

constexpr int kNumeroTableProfesseur = 11;
constexpr uint32_t kIndexNom_Professeur = 2, kIndexExtraitProfesseur = 3, kIndexNomSeul = 4, kIndexHistorique = 5, kIndexCleFichierProfesseur = 6,
                   kIndexCourants = 7, kIndexInfos = 8;
constexpr uint32_t kTailleDisqueProfesseur = 92;
constexpr size_t kLongueurMotDePasseClair = 12;

std::unique_ptr<TUniteTable> UniteProfesseur;
// The tables that a teacher's reference fields point to. Memory holds their record numbers and the
// disk holds their Idents; the decoders and coders convert through these neighbours, which
// InitialiserProfesseurs fills in.
TableVoisine Autorisations, CivilitesProfesseur, Infos, DisciplinesProfesseur;

// The 16 characters of a coded password stored without their length byte.
void LireMotDePasse(const uint8_t* d, Professeur& r) {
    r.MotDePasse.Affecter(std::string(reinterpret_cast<const char*>(d), 16));
}
void EcrireMotDePasse(const Professeur& r, uint8_t* d) {
    // The zeros fill the end of the field when the code is shorter than 16 characters, so no byte
    // of an earlier record is left in the output buffer.
    std::memset(d, 0, 16);
    std::memcpy(d, r.MotDePasse.Caracteres, std::min<size_t>(r.MotDePasse.Longueur, 16));
}

// The places of the fields of one layout; -1 where it has none.
struct DispositionProfesseur {
    int Profil, Extrait, Nom, TailleNom, Prenom, Civilite, Generation, MotDePasse, ParProfesseur, Historique, Infos,
        Discipline;
};

void DecoderProfesseur(const uint8_t* d, Professeur& r, const DispositionProfesseur& p) {
    r.Ident = LireU32(d);
    // References are stored as Idents and become record numbers here. A layout without a place for
    // the profile gives 0, meaning none.
    r.Autorisation = p.Profil >= 0 ? NumeroDepuisIdentLu(Autorisations, LireU32(d + p.Profil)) : 0;
    // The mark keeps its value in memory when the layout has no place for it, unlike the other
    // optional fields, which fall back to 0. DecoderTableProfesseur settles it afterwards.
    if (p.Extrait >= 0) r.Extrait = d[p.Extrait];
    if (p.TailleNom == 30) {
        r.Nom.Lire(d + p.Nom);
    } else {
        // A 16-character name takes 17 bytes on disk, so it is read at that capacity and then
        // copied into the wider field.
        ShortString<16> court;
        court.Lire(d + p.Nom);
        r.Nom.Affecter(court.Texte());
    }
    r.Prenom.Lire(d + p.Prenom);
    r.Civilite = NumeroDepuisIdentLu(CivilitesProfesseur, LireU32(d + p.Civilite));
    r.NumeroGeneration = LireU32(d + p.Generation);
    LireMotDePasse(d + p.MotDePasse, r);
    r.MotDePasseParProfesseur = p.ParProfesseur >= 0 ? d[p.ParProfesseur] : 0;
    r.Historique = p.Historique >= 0 ? d[p.Historique] : 0;
    r.InfosProfesseur = p.Infos >= 0 ? NumeroDepuisIdentLu(Infos, LireU32(d + p.Infos)) : 0;
    r.Discipline = p.Discipline >= 0 ? NumeroDepuisIdentLu(DisciplinesProfesseur, LireU32(d + p.Discipline)) : 0;
}

// The layout is a template argument, so each one yields a plain function with the signature that
// the table description expects, and a single body serves them all.
template <const DispositionProfesseur& P>
bool DecoderBaseProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderProfesseur(d, *static_cast<Professeur*>(m), P);
    return true;
}

// A record of the per-table file: no extraction mark there; a creation arrives extracted.
template <const DispositionProfesseur& P>
bool DecoderTableProfesseur(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<Professeur*>(m);
    const uint8_t extrait = r.Extrait;
    DecoderProfesseur(d, r, P);
    // Operation 0 is a creation, which has no earlier mark to keep. For another operation the mark
    // already in memory stays, because extraction is not part of the per-table file.
    r.Extrait = OperationDecodee == 0 ? 1 : extrait;
    return true;
}

// Single-file base.
constexpr DispositionProfesseur kBase9{4, 8, 9, 30, 40, 60, 64, 68, 84, 85, 88, -1};
// Names had 16 characters here: the name at 5 ends at byte 21, the first name at 22 ends at 38,
// and the civility follows at 40, on a multiple of four.
constexpr DispositionProfesseur kBaseAvant3{-1, 4, 5, 16, 22, 40, 44, 48, -1, -1, -1, -1};
constexpr DispositionProfesseur kBaseAvant4{-1, 8, 9, 30, 40, 60, 64, 68, -1, -1, -1, -1};
constexpr DispositionProfesseur kBaseAvant5{-1, 8, 9, 30, 40, 60, 64, 68, -1, 84, -1, -1};
constexpr DispositionProfesseur kBaseAvant6{8, 12, 13, 30, 44, 64, 68, 72, -1, 88, -1, -1};
// The archive mark stands one byte further than in the layout before it, at 89 instead of 88; the
// other places are the same. Two record sizes share these places because the fields read lie
// before the point where they differ.
constexpr DispositionProfesseur kBaseAvant9{8, 12, 13, 30, 44, 64, 68, 72, -1, 89, -1, -1}; // the 192- and 96-byte layouts
// Per-table file.
constexpr DispositionProfesseur kTable9{4, -1, 8, 30, 39, 56, 60, 64, 80, 81, 84, 88};
// The profile stands at 8 because these older per-table layouts hold the sub-family at 4, which
// ConvertirSousFamille reads on its own. In kTable9 the profile has moved to 4 and the fields
// after it are four bytes nearer the start.
constexpr DispositionProfesseur kTableAvant600{8, -1, 12, 30, 43, 60, 64, 68, -1, 84, -1, -1};
constexpr DispositionProfesseur kTableAvant700{8, -1, 12, 30, 43, 60, 64, 68, 84, 85, -1, -1}; // 188 and 192 bytes
constexpr DispositionProfesseur kTableAvant900{8, -1, 12, 30, 43, 60, 64, 68, 84, 85, 88, -1};

// Before 6.0.0 the password was always the teacher's own.
bool DecoderTableAvant600(const uint8_t* d, void* m, const DescriptionTable& description) {
    DecoderTableProfesseur<kTableAvant600>(d, m, description);
    static_cast<Professeur*>(m)->MotDePasseParProfesseur = 1;
    return true;
}

// The 188- and 192-byte per-table layouts kept the teacher's web data in its record: they move into a
// new personal-data record (none for an archived teacher). A login already taken gives way to a
// random one.
void DeplacerDonneesWeb(const uint8_t* d, uint8_t operation, bool loginCode) {
    auto& p = *reinterpret_cast<Professeur*>(UniteProfesseur->Tampon());
    // Nothing is moved for operation 2, for an archived teacher, for one who has a personal-data
    // record already, or while that table is closed. The second of these tests on the teacher also
    // keeps a repeated record from creating a second set of data.
    if (operation == 2 || p.Historique || p.InfosProfesseur != 0 || !UniteInfosProfesseurs().Table()) return;
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    r.Emails[0].Adresse.Lire(d + 86);
    r.Emails[0].Drapeaux = r.Emails[0].Adresse.Longueur != 0 ? 1 : 0;
    // The address at 86 takes 51 bytes, so the login starts at 137. A clear login of 30 characters
    // takes 31 bytes and puts the password at 168; a coded one takes 36 and puts it at 173. The
    // mask flag follows 16 bytes later, at 184 or 189.
    const int motDePasse = loginCode ? 173 : 168;
    if (loginCode) {
        r.LoginCrypte.Affecter(TCustomCodage::CodeDepuisTampon(d + 137, 35));
    } else {
        ShortString<30> login;
        login.Lire(d + 137);
        r.LoginCrypte.Affecter(TLogin::Coder(login.Texte(), ""));
    }
    r.MotDePasse.Affecter(TCustomCodage::CodeDepuisTampon(d + motDePasse, 15));
    r.MasquerMotDePasse = d[motDePasse + 16];
    // The number is noted because creating personal data may move the teachers' cursor. The link
    // has to be written to this teacher, so the record is reached again by number further down.
    const uint32_t numero = StockageNumeroRecordCourant(UniteProfesseur->Table());
    bool ok = CreerInfosProfesseur(r);
    if (!ok) {
        r.LoginCrypte.Affecter(TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), ""));
        ok = CreerInfosProfesseur(r);
    }
    // When both attempts have failed the link stays 0, and the teacher simply has no personal
    // data.
    const uint32_t infos = ok ? StockageNumeroRecordCourant(UniteInfosProfesseurs().Table()) : 0;
    if (!StockageAllerAuRecord(UniteProfesseur->Table(), numero)) return;
    reinterpret_cast<Professeur*>(UniteProfesseur->Tampon())->InfosProfesseur = infos;
    StockageModifierRecord(UniteProfesseur->Table());
}
// The older per-table layouts named the teacher's sub-family at offset 4: the families link it.
void ConvertirSousFamille(const uint8_t* d, uint8_t operation) {
    const uint32_t sousFamille = LireU32(d + 4);
    if (operation == 2 || sousFamille == 0 || !UniteProfesseur->Table()) return;
    const uint32_t moi = StockageNumeroRecordCourant(UniteProfesseur->Table());
    TablesProfesseurs.RattacherSousFamille(sousFamille, moi);
    // The link is made by a hook of another table, which may leave the cursor elsewhere. The
    // caller goes on to move the web data of this same teacher, so it is made current again.
    StockageAllerAuRecord(UniteProfesseur->Table(), moi);
}
void DeplacerDonneesWeb188(const uint8_t* d, uint8_t operation) {
    // The sub-family is linked first and leaves the teacher current, which DeplacerDonneesWeb
    // relies on when it reads the unit's buffer.
    ConvertirSousFamille(d, operation);
    DeplacerDonneesWeb(d, operation, false);
}
void DeplacerDonneesWeb192(const uint8_t* d, uint8_t operation) {
    ConvertirSousFamille(d, operation);
    DeplacerDonneesWeb(d, operation, true);
}

void CoderTableProfesseur(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Professeur*>(m);
    EcrireU32(r.Ident, d);
    // Record numbers mean nothing outside this table in memory, so references are written as
    // Idents. The extraction mark is not written to this file at all.
    EcrireU32(IdentPourDisque(Autorisations, r.Autorisation), d + 4);
    r.Nom.Ecrire(d + 8);
    r.Prenom.Ecrire(d + 39);
    EcrireU32(IdentPourDisque(CivilitesProfesseur, r.Civilite), d + 56);
    EcrireU32(r.NumeroGeneration, d + 60);
    EcrireMotDePasse(r, d + 64);
    d[80] = r.MotDePasseParProfesseur;
    d[81] = r.Historique;
    EcrireU32(IdentPourDisque(Infos, r.InfosProfesseur), d + 84);
    EcrireU32(IdentPourDisque(DisciplinesProfesseur, r.Discipline), d + 88);
}

// The single-file base has no discipline.
void CoderBaseProfesseur(const void* m, uint8_t* d, const DescriptionTable&) {
    // The extraction mark at byte 8 pushes the name to 9, one byte further than in the per-table
    // file. Alignment then puts the civility at 60 instead of 56, and the fields after it are
    // shifted by the same four bytes.
    const auto& r = *static_cast<const Professeur*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(Autorisations, r.Autorisation), d + 4);
    // A teacher's file written for a merge carries every current teacher extracted.
    d[8] = EnregistrementParListe && ModeTransfert ? (r.Historique ? 0 : 1) : r.Extrait;
    r.Nom.Ecrire(d + 9);
    r.Prenom.Ecrire(d + 40);
    EcrireU32(IdentPourDisque(CivilitesProfesseur, r.Civilite), d + 60);
    EcrireU32(r.NumeroGeneration, d + 64);
    EcrireMotDePasse(r, d + 68);
    d[84] = r.MotDePasseParProfesseur;
    d[85] = r.Historique;
    EcrireU32(IdentPourDisque(Infos, r.InfosProfesseur), d + 88);
}

void InitialiserProfesseur(void* m) {
    auto& r = *static_cast<Professeur*>(m);
    r.Extrait = 1;
    r.Autorisation = 1;
    // The coded default password is cut to 16 characters, the width of the field in memory and on
    // disk.
    r.MotDePasse.Affecter(TMotDePasse::Codage.Coder(MotDePasseParDefaut(), "").substr(0, 16));
}

void DefinirIndexProfesseur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<Professeur>(t);
    StockageDefinirIndex(t, kIndexNom_Professeur, 2, true);
    StockageDefinirPartieCle(t, kIndexNom_Professeur, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexNom_Professeur, 2, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexExtraitProfesseur, 3, false);
    // The inverse comparison puts the mark 1 before 0, so extracted teachers come first, in name
    // order. ProfesseursParcourirExtraits walks that leading stretch and ProfesseursTrouverParNom
    // looks for its end.
    StockageDefinirPartieCle(t, kIndexExtraitProfesseur, 1, &b.Extrait, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexExtraitProfesseur, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexExtraitProfesseur, 3, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexNomSeul, 1, false);
    StockageDefinirPartieCle(t, kIndexNomSeul, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexHistorique, 1, false);
    StockageDefinirPartieCle(t, kIndexHistorique, 1, &b.Historique, 1, ComparerOctetInverse);
    StockageDefinirIndex(t, kIndexCourants, 3, false);
    // Here the mark is compared in the normal order: the current teachers, with 0, come before the
    // archived ones. The mark being part of the key, a search can name a current teacher without
    // landing on an archived namesake.
    StockageDefinirPartieCle(t, kIndexCourants, 1, &b.Historique, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexCourants, 2, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    StockageDefinirPartieCle(t, kIndexCourants, 3, &b.Prenom, sizeof b.Prenom, ComparerChaineCourte);
    StockageDefinirIndex(t, kIndexInfos, 1, false);
    StockageDefinirPartieCle(t, kIndexInfos, 1, &b.InfosProfesseur, 4, ComparerCardinal);
}

TTableStockage* T_Professeur() { return UniteProfesseur->Table(); }
// A reference to the table's one shared buffer. A move of the cursor or a search replaces what it
// shows, so values needed afterwards have to be copied first.
Professeur& C_Professeur() { return ProfesseurCourant(); }
uint32_t NumeroCourantProf() { return StockageNumeroRecordCourant(T_Professeur()); }
// Gives the shared FamillePersonnels template access to this unit. The access is a function and
// not a stored pointer because UniteProfesseur is built and released at run time.
struct PersonnelsProfesseur {
    static TUniteTable& Unite() { return *UniteProfesseur; }
};
using MembresProfesseur = FamillePersonnels<PersonnelsProfesseur>;

// Runs each cascade on the teacher, which is current again after each.
void CascadesProfesseur(const std::vector<std::function<void(uint32_t)>>& liste, uint32_t professeur) {
    for (const auto& cascade : liste) {
        cascade(professeur);
        StockageAllerAuRecord(T_Professeur(), professeur);
    }
}

// The record of the teacher the file's header names, once the load met it.
uint32_t ConnecteLu = 0;

// A record of the base file. In a merge only the file's own teacher comes in: paired by Ident,
// else by name and first name, or created; every other teacher of the file reads as none.
void InsererLuProfesseur(void* memoire, uint32_t identFichier) {
    // A copy, because the searches and creations below overwrite the current record while the
    // values read are still needed.
    const Professeur lu = *static_cast<const Professeur*>(memoire);
    if (ModeTransfert) {
        C_Professeur() = lu;
        bool trouve = UniteProfesseur->Chercher(1);
        if (!trouve) {
            // The search takes its key from the buffer, so the record read is laid down again
            // before the second attempt, this time by name and first name.
            C_Professeur() = lu;
            trouve = UniteProfesseur->Chercher(kIndexNom_Professeur);
        }
        if (trouve) {
            if (lu.Ident == IdentProfesseurConnecte) {
                // The file knows its teacher by another Ident than this base may do. From here on
                // the connected Ident is the base's own, which the test at the end of the function
                // depends on.
                IdentProfesseurConnecte = C_Professeur().Ident;
                Professeur image = C_Professeur();
                // The base's record is kept, apart from the password, taken from the file, and the
                // generation number, which takes the larger of the two: 4 here and 7 in the file
                // give 7.
                image.MotDePasse = lu.MotDePasse;
                image.NumeroGeneration = std::max(image.NumeroGeneration, lu.NumeroGeneration);
                ModifierProfesseur(image, false);
            }
            // A teacher found is entered in the table of correspondences whether or not it is the
            // file's own, so that references to the file's Ident can be carried over to the base's
            // Ident.
            if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableProfesseur, identFichier, C_Professeur().Ident);
        } else if (lu.Ident != IdentProfesseurConnecte) {
            // The correspondence to 0 records that this Ident has no teacher in the base.
            // Returning here also skips the connection test, as the cursor is not on a teacher of
            // the file.
            if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableProfesseur, identFichier, 0);
            return;
        } else if (CreerProfesseur(lu.Nom.Texte(), lu.Prenom.Texte())) {
            ModifierProfesseur(C_Professeur(), true);
            if (FichierBaseDonnees.AjouterCorrespondanceIdent) FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableProfesseur, identFichier, C_Professeur().Ident);
            IdentProfesseurConnecte = C_Professeur().Ident;
        }
    } else {
        C_Professeur() = lu;
        StockageAjouterRecord(T_Professeur());
        VerifierChargementBase(".PRO");
    }
    if (FichierProfesseurEnCours && T_Professeur() && StockageStatut >= 0 && C_Professeur().Ident == IdentProfesseurConnecte)
    {
        // The number is kept twice: at once for the rest of the load, and in ConnecteLu for
        // ProfesseursTerminerChargement. In a merge the cascades run here, when the teacher has
        // its final record.
        ProfesseurConnecte = ConnecteLu = NumeroCourantProf();
        if (ModeTransfert) CascadesProfesseur(TablesProfesseurs.FichierFusionne, ConnecteLu);
    }
}

} // namespace

DescriptionTable DescriptionProfesseurs() {
    DescriptionTable d;
    DecrireEnregistrement<Professeur>(d);
    // Names the fields by member pointer for the table's description by fields. The designation
    // below supplies the text shown for a teacher, name then first name, and the labels of three
    // fields.
    DeclarerChampsTable(".PRO", ChampsDe<Professeur>(&Professeur::Extrait, &Professeur::Nom, &Professeur::Prenom, &Professeur::Civilite,
                                    &Professeur::NumeroGeneration, &Professeur::MotDePasse, &Professeur::MotDePasseParProfesseur,
                                    &Professeur::Historique, &Professeur::Autorisation, &Professeur::InfosProfesseur,
                                    &Professeur::Discipline));
    DeclarerDesignationTable(
        ".PRO",
        [](const void* m) {
            const auto& p = *static_cast<const Professeur*>(m);
            return Designation("TvlDesignationProfesseur", p.Nom.Texte() + " " + p.Prenom.Texte());
        },
        {LibelleDe(&Professeur::Nom, "TvlChampNom"), LibelleDe(&Professeur::Prenom, "TvlChampPrenom"),
         LibelleDe(&Professeur::MotDePasse, "TvlChampMotDePasse")});
    d.Tag = ".PRO";
    d.NumeroTable = 11;
    d.EmplacementCompteur = 9;
    d.OctetCommande = 0x12;
    d.TailleDisque = kTailleDisqueProfesseur;
    // Each layout goes with the version it starts from and its record size. The 7.0 and 9.0
    // layouts both take 92 bytes, so the size cannot tell them apart: the first has the sub-family
    // at 4, the second the profile. The last function of an entry handles the data that the record
    // no longer holds.
    d.Dispositions = {{{0, 0, 0, 0}, 88, DecoderTableAvant600, true, nullptr, ConvertirSousFamille},
                      {{6, 0, 0, 0}, 188, DecoderTableProfesseur<kTableAvant700>, true, nullptr, DeplacerDonneesWeb188},
                      {{6, 0, 1, 0}, 192, DecoderTableProfesseur<kTableAvant700>, true, nullptr, DeplacerDonneesWeb192},
                      {{7, 0, 0, 0}, 92, DecoderTableProfesseur<kTableAvant900>, true, nullptr, ConvertirSousFamille},
                      {{9, 0, 0, 0}, kTailleDisqueProfesseur, DecoderTableProfesseur<kTable9>}};
    d.Coder = CoderTableProfesseur;
    // The single-file base has layouts of its own, since it carries the extraction mark. Versions
    // 6.0 and 7.0 share one decoder although their records measure 192 and 96 bytes.
    d.DispositionsBase = {{{0, 0, 0, 0}, 64, DecoderBaseProfesseur<kBaseAvant3>},
                          {{3, 0, 0, 0}, 84, DecoderBaseProfesseur<kBaseAvant4>},
                          {{4, 0, 0, 0}, 88, DecoderBaseProfesseur<kBaseAvant5>},
                          {{5, 0, 0, 0}, 92, DecoderBaseProfesseur<kBaseAvant6>},
                          {{6, 0, 0, 0}, 192, DecoderBaseProfesseur<kBaseAvant9>},
                          {{7, 0, 0, 0}, 96, DecoderBaseProfesseur<kBaseAvant9>},
                          {{9, 0, 0, 0}, kTailleDisqueProfesseur, DecoderBaseProfesseur<kBase9>}};
    d.CoderBase = CoderBaseProfesseur;
    d.TailleBase = kTailleDisqueProfesseur;
    d.InitialiserChamps = InitialiserProfesseur;
    d.CreerParDefaut = ProfesseursCreerParDefaut;
    d.InsererLu = InsererLuProfesseur;
    d.NombreIndex = 8;
    d.DefinirIndex = DefinirIndexProfesseur;
    d.IndexNom = kIndexNom_Professeur;
    d.IndexCleFichier = kIndexCleFichierProfesseur;
    return d;
}

TVL_DEFINIR_UNITE(Professeur, Professeurs, ProfesseurCourant, *UniteProfesseur)

void ProfesseursTerminerChargement() {
    // When the file named a teacher that the load did not meet, ConnecteLu is still 0 and nobody
    // is connected. It is then cleared so that the next load starts without a number from this
    // one.
    if (FichierProfesseurEnCours) ProfesseurConnecte = ConnecteLu;
    ConnecteLu = 0;
}

bool ConnecterProfesseur(uint32_t numero) {
    // Number 0 and a number without a record are refused before the connected teacher is changed,
    // so a failed call leaves the previous connection as it was.
    if (!T_Professeur() || numero == 0 || !StockageAllerAuRecord(T_Professeur(), numero)) return false;
    ProfesseurConnecte = numero;
    IdentProfesseurConnecte = C_Professeur().Ident;
    // the flags the base was read with were those of the teacher it named, maybe another one
    ActualiserProfesseurConnectePrincipal();
    return true;
}

void ReinitialiserProfesseurConnecte() {
    ProfesseurConnecte = 0;
    ProfesseurConnecteEstProfPrincipal = false;
    ProfesseurConnecteEstProfPrincipalTroisieme = false;
}

// ---------------------------------------------------------------- creation

void ProfesseursCreerParDefaut() {
    // Runs on an empty table alone. The teacher created has neither name nor first name; several
    // functions pass over record number 1 or exclude an empty name, so that this teacher is
    // neither archived nor deleted.
    if (!T_Professeur() || UniteProfesseur->Compter() != 0) return;
    TCommandeEnCours cmd(CM_CREER_PROFESSEURS_PAR_DEFAUT);
    TCrochetTable crochet;
    if (CreerProfesseur("", "")) ModifierMotDePasseProfesseurCourant(LireMotDePasseSuperviseur(), false);
}

// Finds the namesake through the name index and brings it back if it is archived. On a current
// namesake it returns false with the cursor standing on it, which CreerProfesseur uses to tell the
// hooks which teacher was reached.
bool ProfesseurRestaurerHomonymeArchive(const Professeur& image) {
    if (!T_Professeur()) return false;
    C_Professeur() = image;
    if (!UniteProfesseur->Chercher(kIndexNom_Professeur) || !C_Professeur().Historique) return false;
    return ModifierAttributHistoriqueProfesseur(false);
}

bool CreerProfesseur(const std::string& nom, const std::string& prenom) {
    if (!T_Professeur() || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_CREER_PROFESSEUR);
    TCrochetTable crochet;
    Professeur r;
    ProfesseursInitialiserEnregistrement(r);
    // The counter is advanced before the insertion and taken back when the name is refused, so
    // that a failed creation does not use up an Ident.
    r.Ident = ++UniteProfesseur->Compteur();
    r.Nom.Affecter(nom);
    r.Prenom.Affecter(prenom);
    C_Professeur() = r;
    StockageAjouterRecord(T_Professeur());
    const bool nouveau = StockageStatut == 1;
    if (!nouveau) {
        --UniteProfesseur->Compteur();
        const bool ramene = ProfesseurRestaurerHomonymeArchive(r);
        // The hooks are told of the teacher that bears the name and whether it was brought back.
        // The cursor returns to it after each one, since the code below goes on with the current
        // record.
        const uint32_t atteint = NumeroCourantProf();
        if (atteint != 0)
            for (const auto& homonyme : TablesProfesseurs.Homonyme) {
                homonyme(atteint, ramene);
                StockageAllerAuRecord(T_Professeur(), atteint);
            }
        if (!ramene) return false;
        // The personal data kept since the archiving give way to new ones (their login would
        // otherwise stand in the way of the new one).
        if (C_Professeur().InfosProfesseur != 0) SupprimerInfosProfesseurParHandle(C_Professeur().InfosProfesseur);
        // The link is cleared before a new login is drawn: LoginPrisProfesseur excludes the record
        // named here from its check, and that record has just been deleted.
        C_Professeur().InfosProfesseur = 0;
    }
    const std::string login = GenererLoginProfesseur();
    if (CreerInfosProfesseurPourProfesseur("", login, TCustomCodage::Coder(GenererMotDePasseAleatoire(6), ""), false))
        C_Professeur().InfosProfesseur = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    // The teacher is written a second time, now with its personal data. These could not come
    // first, because the login is built from the name of the current teacher.
    StockageModifierRecord(T_Professeur());
    const uint32_t cree = NumeroCourantProf();
    // The cascades run once the record is complete, and leave the teacher current. The number is
    // kept for the announcement at the end.
    CascadesProfesseur(TablesProfesseurs.Creation, cree);
    // A teacher brought back from the archive exists on every station already: its new link is
    // journalled as a change, never as a second creation.
    if (nouveau)
        ReseauTables.Signaler(kOperationCreation, UniteProfesseur->IndexRegistre(), 0);
    else
        ReseauTables.Signaler(kOperationModification, UniteProfesseur->IndexRegistre(), static_cast<uint32_t>(C_Professeur().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
    // announced once complete, a teacher brought back from the archive as a new one
    UniteProfesseur->AnnoncerCreation(cree);
    return true;
}

// ---------------------------------------------------------------- generators

namespace {
// A digit from 0 to 8, drawn from the cryptographic source: 18 of the 22 letters map onto them.
char ChiffreAleatoireProfesseur() {
    static const std::string kLettres = "ABCDEFHJKMNPQRSTUVWXYZ";
    for (;;) {
        // The first 18 letters give each digit twice: A and M give 0, K and V give 8. W to Z are
        // drawn again, since they would make the digits 0 to 3 more frequent than the others.
        const size_t rang = kLettres.find(TCustomCodage::GenererCode(1, false, false, false)[0]);
        if (rang < 18) return static_cast<char>('0' + rang % 9);
    }
}

std::string NettoyerProfesseur(const std::string& s) {
    std::string r;
    // Puts the text in capitals and drops apostrophes, commas, hyphens and underscores; spaces
    // stay. O'Neil-Roy becomes ONEILROY.
    for (char c : win::UpperCase1252(s))
        if (c != '\'' && c != ',' && c != '-' && c != '_') r += c;
    return r;
}

bool LoginPrisProfesseur(const std::string& login) {
    // The current teacher's own personal data are left out of the check, so a teacher can be given
    // again the login already held. Without a personal-data table no login counts as taken.
    return UniteInfosProfesseurs().Table() && LoginCrypteUtiliseParAutre(login, C_Professeur().InfosProfesseur);
}

std::string LoginDepuisBase(std::string base) {
    while (base.size() <= 4) base += ChiffreAleatoireProfesseur();
    // A base of fewer than five characters has been filled up with random digits. If the login is
    // taken a number is added to the base itself, not to the previous attempt: DUPONT, DUPONT1,
    // DUPONT2. The limit of 1000 keeps the loop finite.
    std::string login = TLogin::Coder(base, "");
    for (int i = 1; i <= 1000 && LoginPrisProfesseur(login); ++i) login = TLogin::Coder(win::UpperCase1252(base) + std::to_string(i), "");
    return login;
}
} // namespace

std::string GenererMotDePasseAleatoire(int n) { return TCustomCodage::GenererCode(n, true, true, false); }

std::string GenererLoginProfesseur() {
    const std::string n = NettoyerProfesseur(C_Professeur().Nom.Texte()), p = NettoyerProfesseur(C_Professeur().Prenom.Texte());
    // A name of five letters or more serves alone. A shorter one is completed with the start of
    // the first name: ROY and MARIE give ROYMA, as 5 - 3 = 2 letters are taken.
    return LoginDepuisBase(n.size() > 4 ? n : n + p.substr(0, 5 - n.size()));
}

std::string GenererLoginProfesseurCourt() {
    const std::string n = NettoyerProfesseur(C_Professeur().Nom.Texte()), p = NettoyerProfesseur(C_Professeur().Prenom.Texte());
    // Three letters of the name and two of the first name: DUPONT and MARIE give DUPMA. Shorter
    // names leave fewer than five characters, which LoginDepuisBase fills up with digits.
    return LoginDepuisBase(n.substr(0, 3) + p.substr(0, 2));
}

std::string GenererLoginProfesseurAleatoire() {
    std::string login = TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), "");
    for (int i = 1; i <= 1000 && LoginPrisProfesseur(login); ++i) login = TLogin::Coder(TCustomCodage::GenererCode(5, true, false, false), "");
    return login;
}

std::string GenererLoginProfesseurFormat(int format) {
    switch (format) {
    case 0: return GenererLoginProfesseur();
    case 1: return GenererLoginProfesseurCourt();
    case 2: return GenererLoginProfesseurAleatoire();
    default: return {};
    }
}

// ---------------------------------------------------------------- mutators

namespace {
// A name clash with an archived teacher: its history goes to the current teacher, it is deleted,
// and the write is tried again.
bool ModifierProfesseurRemplacerHistorique(const Professeur& image) {
    // The search below replaces the current record, so the teacher being renamed is remembered by
    // number. The paths that give up before the transfer return to it, so that the caller finds
    // its cursor unchanged.
    const uint32_t moi = NumeroCourantProf();
    C_Professeur() = image;
    if (!UniteProfesseur->Chercher(kIndexNom_Professeur) || !C_Professeur().Historique) {
        StockageAllerAuRecord(T_Professeur(), moi);
        return false;
    }
    const uint32_t homonyme = NumeroCourantProf();
    // An archived teacher that cannot be deleted keeps its history: the rename fails as a whole.
    if (ProfesseurRetenu(homonyme)) {
        StockageAllerAuRecord(T_Professeur(), moi);
        return false;
    }
    // The history is handed over before the deletion, while the archived teacher still exists.
    // SupprimerProfesseur then acts on the current record, which is the namesake.
    ResultatsDonnees.TransfererHistoriqueProfesseur(homonyme, moi);
    SupprimerProfesseur();
    if (!StockageAllerAuRecord(T_Professeur(), moi)) return false;
    // The second attempt does not resolve namesakes, so the two functions cannot call each other
    // without end.
    return ModifierProfesseur(image, false);
}

bool ModifierReferenceProfesseur(uint32_t commande, uint32_t decalage, const TableVoisine& voisine, uint32_t valeur) {
    // A reference of 0 means none and is accepted as it is. Another value must be a record of the
    // neighbouring table, or the teacher would point to nothing.
    if (!T_Professeur() || (valeur != 0 && !voisine.Existe(valeur))) return false;
    return UniteProfesseur->ModifierChamp(commande, decalage, &valeur, 4);
}

template <class F>
bool SurInfosCourantes(F&& f) {
    TUniteTable& infos = UniteInfosProfesseurs();
    if (!T_Professeur() || !infos.Table() || C_Professeur().InfosProfesseur == 0) return false;
    // Runs f with the personal data of the current teacher under the cursor, then puts that
    // table's cursor back. The teachers' cursor is not moved. A teacher without personal data
    // gives false, and so do the setters built on this function.
    TPositionSauvee position(infos.Table());
    if (!StockageAllerAuRecord(infos.Table(), C_Professeur().InfosProfesseur)) return false;
    return f();
}
} // namespace

bool ModifierProfesseur(const Professeur& image, bool resoudreHomonyme) {
    if (!T_Professeur()) return false;
    // The caller may pass the current record itself, as the merge does. Resolving a namesake
    // overwrites that buffer, so the values are copied before the first attempt.
    const Professeur copie = image;
    if (UniteProfesseur->Modifier(&copie, CM_MODIFIER_PROFESSEUR)) return true;
    return resoudreHomonyme && ModifierProfesseurRemplacerHistorique(copie);
}

bool ModifierMotDePasseProfesseurCourant(const std::string& code, bool parProfesseur) {
    if (!T_Professeur()) return false;
    // The same password counts as a success without a write, so no change is recorded, and the
    // mark telling who chose it stays as it was.
    if (TCustomCodage::ComparerCodes(code, C_Professeur().MotDePasse.Texte()) == 0) return true;
    // Mirrors two neighbouring fields of the record so that both change in one write: 17 bytes of
    // short string and 1 byte for the mark make the 18 passed below. The assertion checks that
    // they still follow one another.
    struct {
        ShortString<16> MotDePasse;
        uint8_t ParProfesseur;
    } valeur;
    valeur.MotDePasse.Affecter(code.substr(0, 16));
    valeur.ParProfesseur = parProfesseur ? 1 : 0;
    static_assert(offsetof(Professeur, MotDePasseParProfesseur) == offsetof(Professeur, MotDePasse) + 17);
    return UniteProfesseur->ModifierChamp(CM_MODIFIER_MOT_DE_PASSE_PROFESSEUR, offsetof(Professeur, MotDePasse), &valeur, 18);
}

bool ModifierMotDePasseProfesseur(uint32_t professeur, const std::string& code) {
    // The password is marked as the teacher's own when the connected teacher's number is above 1,
    // which leaves out both nobody and the unnamed first record.
    return MembresProfesseur::Sur(professeur, [&] { return ModifierMotDePasseProfesseurCourant(code, ProfesseurConnecte > 1); }, false);
}

bool ModifierCiviliteProfesseur(uint32_t civilite) {
    return ModifierReferenceProfesseur(CM_MODIFIER_CIVILITE_PROFESSEUR, offsetof(Professeur, Civilite), CivilitesProfesseur, civilite);
}
void ModifierCiviliteProfesseursDuTableau(LongSet& ensemble, uint32_t civilite) {
    MembresProfesseur::ChangerEnsemble(ensemble, CM_MODIFIER_CIVILITE_PROFESSEURS_DU_TABLEAU, [civilite] { return ModifierCiviliteProfesseur(civilite); });
}
bool ModifierAutorisationProfesseur(uint32_t profil) {
    return ModifierReferenceProfesseur(CM_MODIFIER_AUTORISATION_PROFESSEUR, offsetof(Professeur, Autorisation), Autorisations, profil);
}
void ModifierAutorisationProfesseursDuTableau(LongSet& ensemble, uint32_t profil) {
    MembresProfesseur::ChangerEnsemble(ensemble, CM_MODIFIER_AUTORISATION_PROFESSEURS_DU_TABLEAU, [profil] { return ModifierAutorisationProfesseur(profil); });
}

bool ModifierNumeroGenerationProfesseur(uint32_t numero) {
    if (!T_Professeur() || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_NUMERO_GENERATION_PROFESSEUR);
    TCrochetTable crochet;
    C_Professeur().NumeroGeneration = numero;
    StockageModifierRecord(T_Professeur());
    if (StockageStatut != 0) {
        // The buffer already holds the refused number. Going to the record again reads it afresh,
        // so that the value that was not stored is not shown or written later.
        StockageAllerAuRecord(T_Professeur(), NumeroCourantProf());
        return false;
    }
    ReseauTables.Signaler(kOperationModification, UniteProfesseur->IndexRegistre(), static_cast<uint32_t>(C_Professeur().CleFichier));
    return true;
}

void ModifierNumeroGenerationProfesseurs(const LongSet& ensemble, uint32_t numero) {
    // refused once for the whole set, not once a teacher
    if (!T_Professeur() || ReseauRefuserChangement()) return;
    MembresProfesseur::PourChaque(ensemble, [numero] { ModifierNumeroGenerationProfesseur(numero); });
}

bool ModifierAttributHistoriqueProfesseur(bool historique) {
    if (!T_Professeur()) return false;
    // Archiving and extraction exclude each other: setting one mark clears the other, and both go
    // in a single change. An archived teacher brought back is therefore extracted again.
    Professeur image = C_Professeur();
    image.Historique = historique ? 1 : 0;
    image.Extrait = historique ? 0 : 1;
    return UniteProfesseur->Modifier(&image, CM_MODIFIER_ATTRIBUT_HISTORIQUE_PROFESSEUR);
}

bool ModifierExtraitProfesseur(bool extrait) {
    if (!T_Professeur()) return false;
    // Writes the record directly, without a command or a signal to the network, unlike the changes
    // made through the unit. The functions that extract several teachers mark the base as modified
    // themselves.
    C_Professeur().Extrait = extrait ? 1 : 0;
    StockageModifierRecord(T_Professeur());
    return StockageStatut == 0;
}

bool ModifierEmailProfesseur(const std::string& a, int rang) {
    return SurInfosCourantes([&] { return ModifierEmailInfosProfesseur(a.substr(0, 50), rang); });
}
bool ModifierExpediteurAutoriseProfesseur(int genre, int rang, bool actif) {
    return SurInfosCourantes([&] { return AjouterEnleverExpediteurInfosProfesseur(genre, rang, actif); });
}
bool ModifierLoginCrypteProfesseur(const std::string& l) {
    return SurInfosCourantes([&] { return ModifierLoginCrypteInfosProfesseur(l); });
}
bool ModifierLoginProfesseur(const std::string& login) {
    // Spaces at both ends are removed: two spaces, abc and one space start at 2 and end at 4,
    // which keeps 4 - 2 + 1 = 3 characters. A login made of spaces becomes empty, because the
    // search then finds no start.
    const size_t debut = login.find_first_not_of(' ');
    const std::string rogne = debut == std::string::npos ? std::string() : login.substr(debut, login.find_last_not_of(' ') - debut + 1);
    // The coding keeps 32 characters: a longer login would be cut and never typed again.
    if (rogne.size() > size_t(TLogin::LongueurCode())) return false;
    return ModifierLoginCrypteProfesseur(TLogin::Coder(win::UpperCase1252(rogne), ""));
}
bool ModifierMotDePasseInternetProfesseur(const std::string& m, bool masquer) {
    return SurInfosCourantes([&] { return ModifierMotDePasseInfosProfesseur(m, masquer); });
}
bool ModifierLoginENTCrypteProfesseur(const std::string& l) {
    return SurInfosCourantes([&] { return ModifierLoginENTCrypteInfosProfesseur(l); });
}
// These setters cut the text to the capacity that the personal-data field is given, here 32
// characters, and return false when the current teacher has no personal data.
bool ModifierAdresse1Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse1InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierAdresse2Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse2InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierAdresse3Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse3InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierAdresse4Professeur(const std::string& t) { return SurInfosCourantes([&] { return ModifierAdresse4InfosProfesseur(t.substr(0, 32)); }); }
bool ModifierVilleProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierVilleInfosProfesseur(t.substr(0, 30)); }); }
bool ModifierCodePostalProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierCodePostalInfosProfesseur(t.substr(0, 10)); }); }
bool ModifierTelFixeProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierTelFixeInfosProfesseur(t.substr(0, 20)); }); }
bool ModifierTelPortableProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierTelPortableInfosProfesseur(t.substr(0, 20)); }); }
bool ModifierAccepteSMSProfesseur(bool v) { return SurInfosCourantes([&] { return ModifierAccepteSMSInfosProfesseur(v); }); }
bool ModifierAutorisationCDTProfesseur(bool v) { return SurInfosCourantes([&] { return ModifierAutorisationCDTInfosProfesseur(v); }); }
bool ModifierNumenProfesseur(const std::string& t) { return SurInfosCourantes([&] { return ModifierNumenInfosProfesseur(t.substr(0, 16)); }); }

// ---------------------------------------------------------------- sets

void InitialiserMotDePasseProfesseursDuTableau(LongSet& ensemble) {
    MembresProfesseur::ChangerEnsemble(ensemble, CM_INITIALISER_MOT_DE_PASSE_PROFESSEURS_DU_TABLEAU, [] {
        // The mark is set to false because the password was given to the teacher and not chosen by
        // them.
        return ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(MotDePasseParDefaut(), ""), false);
    });
}
void ModifierMotDePasseProfesseursDuTableau(LongSet& ensemble, const std::string& motDePasse) {
    // The coding keeps 12 characters: a longer password would be cut and the teachers locked out.
    if (motDePasse.size() > kLongueurMotDePasseClair) return LongSetVider(ensemble);
    MembresProfesseur::ChangerEnsemble(ensemble, CM_MODIFIER_MOT_DE_PASSE_PROFESSEURS_DU_TABLEAU, [&] {
        return ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(motDePasse, ""), false);
    });
}
void AffecterMotDePasseAleatoireProfesseursDuTableau(LongSet& ensemble, int longueur) {
    // Longer than the coding keeps, the password would be cut and the teachers locked out.
    if (longueur < 1 || longueur > int(kLongueurMotDePasseClair)) return LongSetVider(ensemble);
    MembresProfesseur::ChangerEnsemble(ensemble, CM_AFFECTER_MOT_DE_PASSE_ALEATOIRE_PROFESSEURS_DU_TABLEAU, [longueur] {
        // The password is drawn inside the function applied to the teachers, so they do not share
        // one.
        return ModifierMotDePasseProfesseurCourant(TMotDePasse::Codage.Coder(GenererMotDePasseAleatoire(longueur), ""), false);
    });
}
void ModifierLoginProfesseursDuTableau(LongSet& ensemble, int format) {
    // An unknown format would make the generator return an empty login, so it is refused here, and
    // the set is left as it was received.
    if (format < 0 || format > 2) return;
    MembresProfesseur::ChangerEnsemble(ensemble, CM_MODIFIER_LOGIN_PROFESSEURS_DU_TABLEAU,
                     [format] { return ModifierLoginCrypteProfesseur(GenererLoginProfesseurFormat(format)); });
}
void ModifierLoginENTProfesseursDuTableau(LongSet& ensemble) {
    MembresProfesseur::ChangerEnsemble(ensemble, CM_MODIFIER_LOGIN_ENT_PROFESSEURS_DU_TABLEAU,
                     [] { return ModifierLoginENTCrypteProfesseur(GenererIdentifiantENT()); });
}
void ModifierMotDePasseInternetProfesseursDuTableau(LongSet& ensemble, const std::string& code, bool aleatoire, int longueur) {
    // The length matters for a drawn password alone. Otherwise the text given is expected to be
    // coded already, as it is stored without a further coding, while a drawn one is coded here.
    if (aleatoire && (longueur < 1 || longueur > int(kLongueurMotDePasseClair))) return LongSetVider(ensemble);
    MembresProfesseur::ChangerEnsemble(ensemble, CM_MODIFIER_MOT_DE_PASSE_INTERNET_PROFESSEURS_DU_TABLEAU, [&] {
        return ModifierMotDePasseInternetProfesseur(aleatoire ? TCustomCodage::Coder(GenererMotDePasseAleatoire(longueur), "") : code,
                                                    false);
    });
}

// ---------------------------------------------------------------- queries

uint32_t ProfesseurParIdent(uint32_t ident) {
    // On success the teacher found stays current, so a caller that needs its position has to save
    // it.
    return T_Professeur() && ProfesseursTrouverParIdent(ident) ? NumeroCourantProf() : 0;
}
uint32_t LireIdentProfesseur(uint32_t professeur) {
    return MembresProfesseur::Sur(professeur, [] { return C_Professeur().Ident; }, 0u);
}
bool ProfesseurExiste(uint32_t professeur) { return MembresProfesseur::Sur(professeur, [] { return true; }, false); }

bool ProfesseursTrouverParNomPrenom(const std::string& nom, const std::string& prenom) {
    if (!T_Professeur()) return false;
    C_Professeur().Nom.Affecter(nom);
    C_Professeur().Prenom.Affecter(prenom);
    return UniteProfesseur->Chercher(kIndexNom_Professeur);
}

uint32_t ProfesseursChercherIdentCourant(const std::string& nom, const std::string& prenom) {
    if (!T_Professeur()) return 0;
    TPositionSauvee position(T_Professeur());
    // The archive mark is the first part of this key. With 0 in it, an archived teacher of the
    // same name is not found, whereas the name index would not make the difference.
    C_Professeur().Historique = 0;
    C_Professeur().Nom.Affecter(nom);
    C_Professeur().Prenom.Affecter(prenom);
    return UniteProfesseur->Chercher(kIndexCourants) ? C_Professeur().Ident : 0;
}

bool ProfesseursTrouverParNom(const std::string& nom) {
    if (!T_Professeur()) return false;
    C_Professeur().Extrait = 1;
    C_Professeur().Nom.Affecter(nom);
    C_Professeur().Prenom.Affecter("");
    StockageChercherCle(T_Professeur(), kIndexExtraitProfesseur);
    // The search stops at the first key at or after the name. Past the end the last record is
    // taken; on a teacher not extracted, one step back gives the last extracted one. With Bernard
    // and Durand extracted, Martin leads to Durand.
    if (StockageStatut <= 0) {
        if (!StockageAllerAuDernier(T_Professeur(), kIndexExtraitProfesseur)) return false;
    } else if (!C_Professeur().Extrait) {
        StockageAllerAuPrecedent(T_Professeur(), kIndexExtraitProfesseur);
    }
    // Ident 1 does not count as a result, so the unnamed teacher is not offered as a match.
    return C_Professeur().Ident > 1;
}

bool ProfesseurEstVide() { return T_Professeur() && C_Professeur().Nom.Longueur == 0 && C_Professeur().Prenom.Longueur == 0; }
bool ProfesseurEstHistorique() { return T_Professeur() && C_Professeur().Historique != 0; }
bool ProfesseurEstExtrait(uint32_t professeur) { return MembresProfesseur::Sur(professeur, [] { return C_Professeur().Extrait != 0; }, false); }

std::string LireCiviliteProfesseurCourant() {
    std::string libelle;
    if (T_Professeur() && C_Professeur().Civilite != 0 && UniteCivilites().Table())
        SurEnregistrement(UniteCivilites(), C_Professeur().Civilite, [&] { libelle = CiviliteCourante().Libelle.Texte(); });
    return libelle;
}

std::string LireDisciplineProfesseurCourant() {
    std::string libelle;
    if (T_Professeur() && C_Professeur().Discipline != 0 && UniteDisciplines().Table()) LibelleDiscipline(C_Professeur().Discipline, libelle);
    return libelle;
}

bool ProfesseurAllerAuxInfos() {
    TTableStockage* infos = UniteInfosProfesseurs().Table();
    // Unlike SurInfosCourantes this leaves the personal-data cursor on the teacher's record, for
    // callers that go on reading it. The result tells whether it could be reached.
    return T_Professeur() && infos && C_Professeur().InfosProfesseur != 0 && StockageAllerAuRecord(infos, C_Professeur().InfosProfesseur);
}

bool ProfesseurEstProfPrincipal(uint32_t professeur) {
    // The callback returns true at once, which ends the walk at the first class found: the result
    // of the walk is the answer.
    return professeur != 0 && UniteClasses().Table() &&
           ProfesseurParcourirClassesPrincipales(professeur, [](void*) { return true; }, nullptr);
}
bool ProfesseurEstProfPrincipalBrevet(uint32_t professeur) {
    return professeur != 0 && UniteClasses().Table() &&
           ProfesseurParcourirClassesPrincipalesBrevet(professeur, [](void*) { return true; }, nullptr);
}

// ---------------------------------------------------------------- walks and counts

namespace {
bool ParcourirProfesseur(uint32_t index, bool depuisCle, bool sauterPremier, const std::function<bool()>& garder,
               const std::function<bool()>& retenir, RappelProfesseur rappel, void* donnees) {
    // The garder test bears on the leading part of the index walked, while retenir picks teachers
    // by a field that the index does not order by. The callback ends the walk by returning true.
    return ParcourirIndex(T_Professeur(), index, depuisCle, sauterPremier, garder, retenir, [&] { return rappel(donnees); });
}
const auto kToujours = [] { return true; };
} // namespace

bool ProfesseursParcourir(RappelProfesseur rappel, void* donnees) {
    return ParcourirNumeros(T_Professeur(), [&] { return rappel(donnees); });
}
bool ProfesseursParcourirExtraits(RappelProfesseur rappel, void* donnees) {
    return ParcourirProfesseur(kIndexExtraitProfesseur, false, true, [] { return C_Professeur().Extrait != 0; }, kToujours, rappel, donnees);
}
bool ProfesseursParcourirNonHistoriques(RappelProfesseur rappel, void* donnees) {
    if (!T_Professeur()) return false;
    // The position is saved before the key fields are filled in, since they overwrite the current
    // record. The key made of 0 and two empty names is the start of the current teachers.
    TPositionSauvee position(T_Professeur());
    C_Professeur().Historique = 0;
    C_Professeur().Nom.Affecter("");
    C_Professeur().Prenom.Affecter("");
    return ParcourirProfesseur(kIndexCourants, true, true, [] { return C_Professeur().Historique == 0; }, kToujours, rappel, donnees);
}
bool ProfesseursParcourirParCivilite(RappelProfesseur rappel, void* donnees) {
    // The civility looked for is the one under the cursor of the civilities table, so the caller
    // has to place it first. When there is none the value is 0, and the walk retains the teachers
    // without a civility.
    const uint32_t civilite = CivilitesProfesseur.NumeroCourant ? CivilitesProfesseur.NumeroCourant() : 0;
    return ParcourirProfesseur(kIndexNom_Professeur, false, true, kToujours, [civilite] { return C_Professeur().Civilite == civilite; }, rappel, donnees);
}
bool ProfesseursParcourirParDiscipline(RappelProfesseur rappel, void* donnees) {
    const uint32_t discipline = DisciplinesProfesseur.NumeroCourant ? DisciplinesProfesseur.NumeroCourant() : 0;
    return ParcourirProfesseur(kIndexNom_Professeur, false, true, kToujours, [discipline] { return C_Professeur().Discipline == discipline; }, rappel, donnees);
}
std::vector<uint32_t> ProfesseursDesDisciplines(const TTableauIndices& disciplines) {
    std::vector<uint32_t> professeurs;
    if (!T_Professeur() || !UniteDisciplines().Table()) return professeurs;
    // Two cursors are saved: the teachers' and the disciplines', which the loop moves because the
    // walk below takes its discipline from there. The result follows the order of the array, then
    // the names; a discipline given twice gives its teachers twice.
    TPositionSauvee gp(T_Professeur());
    TPositionSauvee gd(UniteDisciplines().Table());
    for (int32_t i = 1; i <= disciplines.NombreElements(); ++i) {
        if (!StockageAllerAuRecord(UniteDisciplines().Table(), disciplines[i])) continue;
        ProfesseursParcourirParDiscipline(
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroCourantProf());
                return false;
            },
            &professeurs);
    }
    return professeurs;
}
bool ProfilDuProfesseur(uint32_t professeur, uint32_t& profil) {
    // The output is written when the teacher exists; otherwise false is returned and the caller's
    // variable keeps its value.
    return MembresProfesseur::Sur(professeur, [&] {
        profil = C_Professeur().Autorisation;
        return true;
    }, false);
}

uint32_t NumeroProfesseurCourant() { return T_Professeur() ? NumeroCourantProf() : 0u; }

bool ProfesseursParcourirParAutorisation(RappelProfesseur rappel, void* donnees) {
    const uint32_t profil = Autorisations.NumeroCourant ? Autorisations.NumeroCourant() : 0;
    return ParcourirProfesseur(kIndexNom_Professeur, false, true, kToujours, [profil] { return C_Professeur().Autorisation == profil; }, rappel, donnees);
}

uint32_t ProfesseursCompterExtraits() {
    return CompterParcours([](RappelProfesseur r, void* d) { return ProfesseursParcourirExtraits(r, d); });
}
uint32_t ProfesseursCompterExtraitsParcours() {
    uint32_t n = 0;
    ParcourirNumeros(T_Professeur(), [&] {
        // Counts by number without using the extraction index, and passes over record 1, the
        // unnamed teacher.
        if (NumeroCourantProf() != 1 && C_Professeur().Extrait) ++n;
        return false;
    });
    return n;
}
uint32_t ProfesseursCompterHistoriques() {
    uint32_t n = 0;
    ParcourirNumeros(T_Professeur(), [&] {
        if (C_Professeur().Historique) ++n;
        return false;
    });
    return n;
}
uint32_t ProfesseursCompterNonHistoriques() {
    const uint32_t tous = T_Professeur() ? UniteProfesseur->Compter() : 0;
    // The 1 taken off is the unnamed teacher. With 12 records, 3 of them archived, the result is
    // 12 - 3 - 1 = 8. An empty table is tested first, as the subtraction is unsigned and would
    // wrap round.
    return tous == 0 ? 0 : tous - ProfesseursCompterHistoriques() - 1;
}

uint32_t NumeroGenerationMaxProfesseurs(const LongSet& ensemble) {
    // An empty set stands for the connected teacher. Otherwise the largest number is returned, and
    // a member that no longer exists counts as 0: 3, 7 and 5 give 7.
    if (ensemble.Nombre == 0) return MembresProfesseur::Sur(ProfesseurConnecte, [] { return C_Professeur().NumeroGeneration; }, 0u);
    uint32_t max = 0;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        max = std::max(max, MembresProfesseur::Sur(ensemble[i], [] { return C_Professeur().NumeroGeneration; }, 0u));
    return max;
}

// ---------------------------------------------------------------- personal-data readers

namespace {
template <class F>
std::string LireInfos(F&& f, std::string defaut = {}) {
    // The default is returned unchanged when the teacher has no personal data, since the function
    // that would replace it does not run.
    std::string texte = std::move(defaut);
    SurInfosCourantes([&] {
        texte = f();
        return true;
    });
    return texte;
}
} // namespace

std::string LireLoginCrypteProfesseurCourant() { return LireInfos(LireLoginCrypteInfosProfesseur); }
std::string LireLoginProfesseurCourant() { return LireInfos(LireLoginInfosProfesseur); }
std::string LireIdentifiantENTProfesseurCourant() { return LireInfos(LireIdentifiantENTInfosProfesseur); }
std::string LireMotDePasseAfficheProfesseurCourant() { return LireInfos(LireMotDePasseAfficheInfosProfesseur); }
std::string LireMotDePasseInternetCodeProfesseurCourant() {
    // Returns the password in its coded form. A teacher without personal data gets the coded
    // default password instead of an empty text.
    return LireInfos([] { return InfosProfesseurCourante().MotDePasse.Texte(); }, TCustomCodage::Coder(MotDePasseParDefaut(), ""));
}
std::string LireEmailProfesseurCourant(int rang) { return LireInfos([rang] { return LireEmailInfosProfesseur(rang); }); }
bool ProfesseurMotDePasseMasque() { return SurInfosCourantes([] { return InfosProfesseurCourante().MasquerMotDePasse != 0; }); }

// ---------------------------------------------------------------- formatters

namespace {
std::string Initiale(const std::string& s) { return s.empty() ? std::string() : win::UpperCase1252(s.substr(0, 1)); }
std::string AvecCivilite(bool avecCivilite, std::string texte) {
    if (!avecCivilite) return texte;
    const std::string civilite = LireCiviliteProfesseurCourant();
    // A teacher without a civility, or whose civility has no label, gets the bare text with no
    // leading space.
    return civilite.empty() ? texte : civilite + " " + texte;
}
} // namespace

std::string FormaterNomProfesseurCourant(bool avecCivilite, int format) {
    if (!T_Professeur()) return {};
    const std::string nom = C_Professeur().Nom.Texte(), prenom = C_Professeur().Prenom.Texte();
    std::string r;
    // For Dupont Marie the formats give: 0 Dupont, 1 Marie, 2 Dupont Marie, 3 Dupont M., 4 DM, 5
    // M. Dupont, 6 Marie Dupont. Without a first name, 2, 3 and 5 give the name alone and 4 gives
    // D. with its point. Another format gives an empty text, even when the civility is asked for.
    switch (format) {
    case 0: r = nom; break;
    case 1: r = prenom; break;
    case 2: r = prenom.empty() ? nom : nom + " " + prenom; break;
    case 3: r = prenom.empty() ? nom : nom + " " + Initiale(prenom) + "."; break;
    case 4:
        r = Initiale(nom) + Initiale(prenom);
        if (r.size() == 1) r += ".";
        break;
    case 5:
        if (!prenom.empty()) r = Initiale(prenom) + ". ";
        r += nom;
        break;
    case 6: r = nom.empty() ? prenom : prenom + " " + nom; break;
    default: return {};
    }
    return AvecCivilite(avecCivilite, r);
}

std::string FormaterNomProfesseur(uint32_t professeur, bool avecCivilite, int format) {
    return MembresProfesseur::Sur(professeur, [&] { return FormaterNomProfesseurCourant(avecCivilite, format); }, std::string());
}

std::string FormaterNomPrenomProfesseurCourant(bool avecCivilite, bool avecPrenom) {
    if (!T_Professeur()) return {};
    std::string r = C_Professeur().Nom.Texte();
    if (avecPrenom) r += " " + C_Professeur().Prenom.Texte();
    return AvecCivilite(avecCivilite, r);
}

std::string FormaterNomPrenomProfesseur(uint32_t professeur, bool avecCivilite, bool avecPrenom) {
    return MembresProfesseur::Sur(professeur, [&] { return FormaterNomPrenomProfesseurCourant(avecCivilite, avecPrenom); }, std::string());
}

std::string FormaterNomFichierProfesseur(bool court) {
    if (!T_Professeur()) return {};
    TPositionSauvee position(T_Professeur());
    const size_t l = court ? 8 : 30;
    // The search further down writes its key into the current record and moves the cursor, so the
    // teacher's values, number and place in the name index are taken beforehand. The guard puts
    // the cursor back at the end.
    const Professeur moi = C_Professeur();
    const uint32_t numero = NumeroCourantProf();
    const std::string p = court ? moi.Prenom.Texte().substr(0, 1) : moi.Prenom.Texte();
    std::string n = moi.Nom.Texte().substr(0, l);
    const uint32_t maPosition = StockagePositionDuRecord(T_Professeur(), numero, kIndexNom_Professeur);
    // R: the first current teacher at or after the name prefix, this teacher passed over; k: this
    // teacher's rank among those sharing the prefix.
    C_Professeur().Nom.Affecter(n);
    C_Professeur().Prenom.Affecter("");
    StockageChercherCle(T_Professeur(), kIndexNom_Professeur);
    bool ok = StockageStatut > 0;
    const auto passerHistoriques = [&] {
        while (ok && C_Professeur().Historique) ok = StockageAllerAuSuivant(T_Professeur(), kIndexNom_Professeur);
    };
    bool moiEnPremier = false;
    // This teacher may be the first one found, before or after the archived ones are passed over,
    // hence the same test twice. It then has rank 1, and the search goes on for somebody else with
    // the same prefix.
    if (ok && NumeroCourantProf() == numero) {
        moiEnPremier = true;
        ok = StockageAllerAuSuivant(T_Professeur(), kIndexNom_Professeur);
    }
    passerHistoriques();
    if (ok && NumeroCourantProf() == numero) {
        moiEnPremier = true;
        ok = StockageAllerAuSuivant(T_Professeur(), kIndexNom_Professeur);
        passerHistoriques();
    }
    int64_t k = 1;
    // The rank is the distance in the name index from the first teacher found: place 14 for this
    // one and 12 for the other give 14 - 12 + 1 = 3.
    if (ok && !moiEnPremier) k = int64_t(maPosition) - int64_t(StockagePositionCourante(T_Professeur(), kIndexNom_Professeur)) + 1;
    const std::string nMaj = win::UpperCase1252(n);
    std::string resultat;
    // The long form, and a short one whose prefix nobody else shares, is simply the name, a space
    // and the first name or its initial.
    if (!court || !ok || win::UpperCase1252(C_Professeur().Nom.Texte().substr(0, l)) != nMaj) {
        resultat = n + " " + p;
    } else if (p.empty() || (C_Professeur().Prenom.Longueur != 0 && Initiale(C_Professeur().Prenom.Texte()) == win::UpperCase1252(p))) {
        const std::string chiffres = std::to_string(k);
        // When the initial does not tell them apart either, the rank replaces the last letters, so
        // the length does not grow: Martinez with rank 2 becomes Martine2.
        resultat = n.substr(0, n.size() > chiffres.size() ? n.size() - chiffres.size() : 0) + chiffres;
    } else if (n.size() < 7) {
        // A different initial is enough: Dupont and J give Dupont_J, which is 8 characters. From 7
        // letters on the name has to be cut first, in the branch below.
        resultat = n + "_" + p;
    } else {
        resultat = n.substr(0, 6) + "_" + p; // the 7th character becomes the underscore, the 8th the initial
    }
    TEnsembleCaracteres point;
    point.set('.');
    return TFile::RemplacerCaracteresInterdits(resultat, ' ', point);
}

// ---------------------------------------------------------------- extraction, archiving, deletion

void ExtraireTousProfesseurs(bool extrait) {
    if (!T_Professeur()) return;
    ParcourirNumeros(T_Professeur(), [extrait] {
        // The unnamed first record is left as it is. For the others, an archived teacher is not
        // extracted even when extraction is asked for, and the record is written only if its mark
        // differs.
        if (NumeroCourantProf() == 1) return false;
        const bool voulu = extrait && !C_Professeur().Historique;
        if ((C_Professeur().Extrait != 0) != voulu) ModifierExtraitProfesseur(voulu);
        return false;
    });
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ExtraireProfesseursDuTableau(const LongSet& ensemble, bool extrait) {
    if (!T_Professeur()) return;
    MembresProfesseur::PourChaque(ensemble, [extrait] { ModifierExtraitProfesseur(extrait && !C_Professeur().Historique); });
    FichierBaseDonnees.MarquerBaseModifiee();
}

bool ProfesseurEstUtilise() { return T_Professeur() && ProfesseurAServices(NumeroCourantProf()); }

// Asks the unit whether something opposes the deletion of this teacher.
// ModifierProfesseurRemplacerHistorique asks before moving a history, and SupprimerProfesseur
// before touching anything.
bool ProfesseurRetenu(uint32_t professeur) { return T_Professeur() && UniteProfesseur->Veto(professeur).has_value(); }

bool ProfesseurEstSupprimable() {
    if (!T_Professeur() || C_Professeur().Historique) return false;
    const uint32_t moi = NumeroCourantProf();
    // Stricter than SupprimerProfesseur, which removes the services itself: a teacher who has
    // services is not offered for deletion, nor is an archived one.
    return !ProfesseurAServices(moi) && !ProfesseurRetenu(moi);
}

uint32_t ProfesseursCompterSupprimables() {
    uint32_t n = 0;
    ParcourirNumeros(T_Professeur(), [&] {
        if (ProfesseurEstSupprimable()) ++n;
        return false;
    });
    return n;
}

namespace {
// The teacher's services and head-teacher places, which an archived or deleted teacher leaves.
void RetirerServicesEtClasses(uint32_t professeur) {
    if (UniteServices().Table()) {
        // The services are gathered first and deleted afterwards, because deleting them during the
        // walk would change the index being walked.
        std::vector<uint32_t> services;
        ProfesseurParcourirServices(
            professeur,
            [](void* d) {
                static_cast<std::vector<uint32_t>*>(d)->push_back(StockageNumeroRecordCourant(UniteServices().Table()));
                return false;
            },
            &services);
        for (uint32_t service : services)
            if (StockageAllerAuRecord(UniteServices().Table(), service)) SupprimerService();
    }
    if (UniteClasses().Table()) {
        LongSet classes{};
        // The classes are gathered before being changed, for the same reason as the services: the
        // change removes the teacher that the walk looks for. The set holds memory of its own and
        // is released below.
        ProfesseurAjouterClassesPrincipales(professeur, classes);
        TPositionSauvee position(UniteClasses().Table());
        for (uint32_t i = 1; i <= classes.Nombre; ++i)
            if (StockageAllerAuRecord(UniteClasses().Table(), classes[i])) ModifierProfsPrincipauxClasse(0, 0);
        LongSetLiberer(classes);
    }
}

} // namespace

bool ArchiverProfesseur() {
    if (!T_Professeur() || ProfesseurEstVide()) return false;
    const uint32_t moi = NumeroCourantProf();
    bool ok = false;
    {
        TCommandeEnCours cmd(CM_ARCHIVER_PROFESSEUR);
        TPositionSauvee position(T_Professeur());
        TCrochetTable crochet;
        // The teacher is reached again once the bracket is open, so the steps below start from the
        // right record. Each of them may move the cursor, hence the further return before the
        // cascades.
        position.Restaurer();
        if (!StockageAllerAuRecord(T_Professeur(), moi)) return false;
        RetirerServicesEtClasses(moi);
        StockageAllerAuRecord(T_Professeur(), moi);
        CascadesProfesseur(TablesProfesseurs.Archivage, moi);
        // The image is taken after the cascades, so that writing it back does not undo what they
        // may have changed in the record.
        Professeur image = C_Professeur();
        image.Historique = 1;
        ok = UniteProfesseur->Modifier(&image, CM_ARCHIVER_PROFESSEUR);
    }
    // The block has ended: the command is closed and the cursor is back on this teacher. The
    // extraction mark is therefore cleared outside the archiving command, and only if that
    // succeeded.
    if (ok) ModifierExtraitProfesseur(false);
    return ok;
}

bool SupprimerProfesseur() {
    if (!T_Professeur() || ProfesseurEstVide()) return false;
    const uint32_t moi = NumeroCourantProf();
    // The refusals come before the first change: an unnamed teacher, one whose deletion is
    // opposed, and a station that may not change the base. Nothing has been removed when they
    // return false.
    if (ProfesseurRetenu(moi) || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_SUPPRIMER_PROFESSEUR);
    TPositionSauvee position(T_Professeur());
    TCrochetTable crochet;
    position.Restaurer();
    if (!StockageAllerAuRecord(T_Professeur(), moi)) return false;
    // The personal data belong to this teacher and go with it. What refers to the teacher is
    // removed next, while the record still exists and can be read by the cascades and subscribers.
    if (C_Professeur().InfosProfesseur != 0) SupprimerInfosProfesseurParHandle(C_Professeur().InfosProfesseur);
    RetirerServicesEtClasses(moi);
    StockageAllerAuRecord(T_Professeur(), moi);
    CascadesProfesseur(TablesProfesseurs.Suppression, moi);
    // The record events' subscribers (web events, punishments, selections) take what names the teacher.
    UniteProfesseur->AnnoncerAvantSuppression(moi);
    UniteProfesseur->AnnoncerSuppression(moi);
    if (!StockageAllerAuRecord(T_Professeur(), moi)) return false;
    // The signal needs the file key held in the record, so it is given before the record is
    // deleted. The cursor is brought back first, as the subscribers may have moved it.
    ReseauTables.Signaler(kOperationSuppression, UniteProfesseur->IndexRegistre(), static_cast<uint32_t>(C_Professeur().CleFichier));
    StockageSupprimerRecord(T_Professeur());
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

void SupprimerProfesseursDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0 || !T_Professeur()) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_PROFESSEURS_DU_TABLEAU);
    TPositionSauvee position(T_Professeur());
    TCrochetTable crochet;
    TraiterEnsemble(ensemble, [](uint32_t professeur) {
        if (!MembresProfesseur::Aller(professeur)) return false;
        // A teacher for whom ProfesseurAHistorique answers true is archived, which keeps the
        // record that this history refers to. The others are deleted, unless SupprimerProfesseur
        // refuses.
        if (ResultatsDonnees.ProfesseurAHistorique(professeur))
            ArchiverProfesseur();
        else
            SupprimerProfesseur();
        return false;
    });
}

void SupprimerTousProfesseursSupprimables() {
    LongSet ensemble{};
    ParcourirNumeros(T_Professeur(), [&] {
        // The walk collects numbers and leaves the deletion for afterwards, so that records do not
        // disappear under the cursor.
        if (ProfesseurEstSupprimable()) LongSetAjouter(NumeroCourantProf(), ensemble);
        return false;
    });
    SupprimerProfesseursDuTableau(ensemble);
    LongSetLiberer(ensemble);
}

// ---------------------------------------------------------------- after a load

void ProfesseurCompleterInfos() {
    if (!T_Professeur() || C_Professeur().Historique) return;
    const std::string clair = TMotDePasse::Codage.Decoder(C_Professeur().MotDePasse.Texte());
    std::string motDePasse;
    bool masquer;
    // The teacher's password is reused when it has at least 6 characters and is not the default;
    // it is then masked. A password of 4 characters is replaced by a random one of 6, left
    // unmasked so that it can be read and handed out.
    if (clair.size() >= 6 && clair != MotDePasseParDefaut()) {
        motDePasse = C_Professeur().MotDePasse.Texte();
        masquer = true;
    } else {
        motDePasse = TCustomCodage::Coder(GenererMotDePasseAleatoire(6), "");
        masquer = false;
    }
    const std::string login = GenererLoginProfesseur();
    // Existing personal data are updated in place. The function given returns true whatever the
    // setters answer, so the creation below takes place when no such record could be reached.
    if (SurInfosCourantes([&] {
            ModifierLoginCrypteInfosProfesseur(login);
            ModifierMotDePasseInfosProfesseur(motDePasse, masquer);
            return true;
        }))
        return;
    InfosProfesseur r;
    InfosProfesseursInitialiserEnregistrement(r);
    r.LoginCrypte.Affecter(login);
    r.MotDePasse.Affecter(motDePasse);
    r.MasquerMotDePasse = masquer ? 1 : 0;
    if (!CreerInfosProfesseur(r)) return;
    // The new record is linked through a copy of the teacher. If the creation was refused the
    // function has returned already, and the teacher keeps the link it had.
    Professeur image = C_Professeur();
    image.InfosProfesseur = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    ModifierProfesseur(image, false);
}

void ProfesseursConvertirApresChargement() {
    // A merge is left out, because the base that receives the records is not the one whose file
    // version is tested here.
    if (ModeTransfert || !T_Professeur()) return;
    const bool avant5 = EstVersionFichierAnterieure(5, 0, 0, 0), avant6 = EstVersionFichierAnterieure(6, 0, 0, 0);
    ParcourirNumeros(T_Professeur(), [&] {
        if (avant5) ModifierAutorisationProfesseur(1);
        if (avant6) ProfesseurCompleterInfos();
        return false;
    });
}

bool ProfesseursConvertirApresChargementComplet() {
    if (!T_Professeur()) return true;
    const bool avant6 = EstVersionFichierAnterieure(6, 0, 0, 0);
    ParcourirNumeros(T_Professeur(), [&] {
        if (avant6) ProfesseurCompleterInfos();
        return false;
    });
    // A second walk repairs current teachers whose link is 0 or leads to no record, whatever the
    // version of the file. It comes after the conversion so as to find what that has already
    // created.
    ParcourirNumeros(T_Professeur(), [] {
        if (!C_Professeur().Historique && !Infos.Existe(C_Professeur().InfosProfesseur)) ProfesseurCompleterInfos();
        return false;
    });
    // Archived teachers hold no personal data, as the creation and web conversion also assume: the
    // record is deleted first, then the link is cleared so that it does not name a number that is
    // free again.
    ParcourirNumeros(T_Professeur(), [] {
        if (C_Professeur().Historique && C_Professeur().InfosProfesseur != 0) {
            SupprimerInfosProfesseurParHandle(C_Professeur().InfosProfesseur);
            Professeur image = C_Professeur();
            image.InfosProfesseur = 0;
            ModifierProfesseur(image, false);
        }
        return false;
    });
    return true;
}

bool ProfesseurNommeInfosCourantes() {
    if (!T_Professeur()) return false;
    // Looks for the teacher whose link names the current personal-data record. The number is
    // written into the current teacher's buffer as the search key, so the cursor moves and the
    // fields shown before are lost.
    C_Professeur().InfosProfesseur = StockageNumeroRecordCourant(UniteInfosProfesseurs().Table());
    return UniteProfesseur->Chercher(kIndexInfos);
}

// ---------------------------------------------------------------- unit

namespace {
constexpr const char* kAbonneReferencesProfesseurs = "ProfesseursReferences";

// The hooks of the tables that refer to teachers, installed once this unit runs.
void InstallerCrochetsProfesseur() {
    const TableVoisine moi = VoisineDeUnite(UniteProfesseurs);
    ProfesseursClasses = moi;
    // Builds a test for the reference at a given offset: it tells whether a teacher holds that
    // record number. The number 0 means none and is not looked for, or the teachers without a
    // reference would count as holding it.
    const auto tenu = [](uint32_t decalage) {
        return [decalage](uint32_t numero) {
            return ParcourirNumeros(T_Professeur(), [&] { return numero != 0 && *reinterpret_cast<uint32_t*>(UniteProfesseur->Tampon() + decalage) == numero; });
        };
    };
    // A civility comes with a second function that sets the reference to 0 in the teachers who
    // hold it. A discipline is given the test alone.
    SuivreReferences(".CIV", kAbonneReferencesProfesseurs, kCiviliteProfesseurs,
                     {tenu(offsetof(Professeur, Civilite)), [](uint32_t civilite) {
                          ParcourirNumeros(T_Professeur(), [civilite] {
                              if (C_Professeur().Civilite == civilite) ModifierCiviliteProfesseur(0);
                              return false;
                          });
                      }});
    SuivreReferences(".DSP", kAbonneReferencesProfesseurs, kDisciplineProfesseurs, {tenu(offsetof(Professeur, Discipline)), nullptr});
}
} // namespace

void InitialiserProfesseurs() {
    // The unit comes first, since the lines below read its description and the hooks refer to it.
    // The neighbours are set before the hooks, whose clearing of a civility goes through
    // CivilitesProfesseur.
    ConstruireUnite(UniteProfesseur, DescriptionProfesseurs());
    LongSetInitialiser(ProfesseursSelectionEcran);
    AnnoncerSesCreationsSoiMeme(UniteProfesseur->Description().Tag);
    Autorisations = VoisineDeUnite(UniteAutorisationsProf);
    CivilitesProfesseur = VoisineDeUnite(UniteCivilites);
    Infos = VoisineDeUnite(UniteInfosProfesseurs);
    DisciplinesProfesseur = VoisineDeUnite(UniteDisciplines);
    InstallerCrochetsProfesseur();
}

void FinaliserProfesseurs() {
    // The subscriptions go first and the unit last: the functions subscribed read UniteProfesseur,
    // which must still exist for as long as they can be called.
    EvenementsEnregistrements.Desabonner(kAbonneReferencesProfesseurs);
    TablesProfesseurs = {};
    LongSetLiberer(ProfesseursSelectionEcran);
    ProfesseursSelectionnesOrdonnes.clear();
    ReinitialiserProfesseurConnecte();
    UniteProfesseur.reset();
}

} // namespace tvl
