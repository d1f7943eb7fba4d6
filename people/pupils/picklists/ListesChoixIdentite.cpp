/*
 * Fills the combos of places, formations and regimes from their tables, and carries out creation,
 * correction and deletion for the pick lists. Each filled combo carries a "numeros" property, a
 * list of record numbers parallel to its items, which the selection functions search to turn a
 * record into an item index. Correction and deletion receive no record number: they act on the
 * record their table is on, so the caller must position that table first. A refused creation beeps
 * and shows a message here, while a refused correction only returns false.
 */
#include "people/pupils/picklists/ListesChoixIdentite.h"

#include <QApplication>
#include <QComboBox>
#include <QList>
#include <QVariant>
#include <functional>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEnumerations.h"
#include "tables/personnes/TvlEtablissement.h"
#include "tables/personnes/TvlLieu.h"
#include "tables/structure/TvlMEF.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/UniteTable.h"
#include "people/DialoguesPourPersonnes.h"

namespace tvl {

namespace {

// Statuses are created in the enumeration table under this genre; correction and deletion do not
// pass it and rely on the current record.
constexpr uint8_t kGenreStatutListesChoixIdentite = 3;
// L'ordre des listes : le libellé (les codes puis le libellé pour les formations).
constexpr uint32_t kIndexListe = 2;

// `texte` takes no argument because it is called during the walk and reads whichever record the
// table is on at that moment.
void RemplirListesChoixIdentite(QComboBox* combo, TUniteTable& u, const std::function<std::string()>& texte) {
    // The leading 0 pairs with the empty item, which keeps item i and numeros[i] aligned: records
    // 12 then 7 give {0, 12, 7}, so record 7 is item 2.
    QList<uint> numeros{0};
    combo->clear();
    combo->addItem(QString());
    if (u.Table()) {
        u.Parcourir(kIndexListe, [&] {
            combo->addItem(win::ToQString(texte()));
            numeros.append(StockageNumeroRecordCourant(u.Table()));
            return false;
        });
    }
    // Kept on the widget itself, so the numbers last as long as the combo. They must be replaced
    // at each refill, together with the items, or the indexes would no longer match.
    combo->setProperty("numeros", QVariant::fromValue(numeros));
}

// La place de l'enregistrement dans le combo ; -1 quand il n'y est pas.
int Place(QComboBox* combo, uint32_t numero) {
    // A combo that was never filled has no such property; the value read is then an empty list and
    // the result is -1 as well.
    return combo->property("numeros").value<QList<uint>>().indexOf(numero);
}

void RefuserListesChoixIdentite() {
    QApplication::beep();
    AfficherMessage(true, TraduireCle("TvlConstNomDejaDansListe"), "", 0, mbOK);
}

// A missing column reads as empty text, so a short `valeurs` is never indexed past its end.
std::string Valeur(const std::vector<std::string>& v, size_t i) { return i < v.size() ? v[i] : std::string(); }

} // namespace

void RemplirComboLieux(QComboBox* combo) {
    RemplirListesChoixIdentite(combo, UniteLieux(), [] {
        std::string t;
        FormaterLieu(t);
        return t;
    });
}
void RemplirComboFormations(QComboBox* combo) {
    RemplirListesChoixIdentite(combo, UniteMefs(), [] { return MefCourant().Libelle.Texte(); });
}
void RemplirComboRegimes(QComboBox* combo) {
    RemplirListesChoixIdentite(combo, UniteRegimesEleve(), [] { return RegimeEleveCourant().Libelle.Texte(); });
}

// Place gives -1 for an unknown record, which max turns into 0, the empty item. Record 0 gets
// there directly, through the leading 0 of the list.
void SelectionnerLieuDansCombo(uint32_t lieu, QComboBox* combo) { combo->setCurrentIndex(std::max(0, Place(combo, lieu))); }
void SelectionnerFormationDansCombo(uint32_t formation, QComboBox* combo) {
    // No formation means no item at all (-1) rather than the empty item 0, and an editable combo
    // also loses the text typed in it.
    if (formation == 0) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable()) combo->setEditText(QString());
        return;
    }
    combo->setCurrentIndex(std::max(0, Place(combo, formation)));
}
void SelectionnerRegimeDansCombo(uint32_t regime, QComboBox* combo) {
    combo->setCurrentIndex(std::max(0, Place(combo, regime)));
}


bool ChoisirDansListeChoix(ListeChoix liste) {
    // The hook is tested before it is called; without one the answer is false, which a caller
    // cannot tell from a cancelled dialog.
    return DialoguesPersonnes.Choisir && DialoguesPersonnes.Choisir(liste);
}

bool CreerDansListeChoix(ListeChoix liste, const std::vector<std::string>& valeurs) {
    // Starts at false so that a value matching none of the cases ends in the refusal below.
    bool ok = false;
    switch (liste) {
    case ListeChoix::Etablissements:
        ok = CreerEtablissement(Valeur(valeurs, 0), Valeur(valeurs, 1), Valeur(valeurs, 2), Valeur(valeurs, 3));
        break;
    case ListeChoix::Lieux: ok = CreerLieu(0, 0, Valeur(valeurs, 0)); break;
    case ListeChoix::Statuts: ok = CreerEnumeration(Valeur(valeurs, 0), kGenreStatutListesChoixIdentite); break;
    case ListeChoix::Formations: ok = CreerMef(Valeur(valeurs, 0), Valeur(valeurs, 1), Valeur(valeurs, 2)); break;
    case ListeChoix::Classes: ok = CreerClasse(Valeur(valeurs, 0)); break;
    }
    if (!ok) RefuserListesChoixIdentite();
    return ok;
}

// `colonne` counts from 1 while creation indexes its values from 0: the label of a formation is
// column 3 here and valeurs[2] there.
bool ModifierDansListeChoix(ListeChoix liste, int colonne, const std::string& texte) {
    switch (liste) {
    case ListeChoix::Etablissements:
        switch (colonne) {
        case 1: return ModifierCodeEtablissement(texte);
        case 2: return ModifierSigleEtablissement(texte);
        case 3: return ModifierNomEtablissement(texte);
        case 4: return ModifierLieuEtablissement(texte);
        default: return false;
        }
    case ListeChoix::Lieux: return colonne == 1 && ModifierLibelleLieu(texte);
    case ListeChoix::Statuts: return colonne == 1 && ModifierLibelleEnumeration(texte);
    case ListeChoix::Formations: {
        // une image de l'enregistrement repasse par la commande de la table : journalisée, et
        // refusée par l'index unique quand elle copierait une autre formation
        if (!UniteMefs().Table() || StockageNumeroRecordCourant(UniteMefs().Table()) == 0) return false;
        // Only this copy is edited, so an unknown column returns with the current record
        // untouched.
        Mef image = MefCourant();
        switch (colonne) {
        case 1: image.CodeFormation.Affecter(texte); break;
        case 2: image.CodeSpecialite.Affecter(texte); break;
        case 3: image.Libelle.Affecter(texte); break;
        default: return false;
        }
        return ModifierMef(image);
    }
    case ListeChoix::Classes: return colonne == 1 && ModifierNomClasse(texte);
    }
    return false;
}

// Works in two passes: the first switch finds out whether the record is in use and which texts to
// show, the second deletes. Nothing is deleted before the answer is known.
bool SupprimerDansListeChoix(ListeChoix liste) {
    const char* utilise = nullptr;
    const char* confirmer = nullptr;
    bool enUsage = false;
    switch (liste) {
    case ListeChoix::Etablissements:
        enUsage = EtablissementEstUtilise();
        utilise = "TvlAffInfosEleveIdentEtabUtiliseDansFicheDUnEleve";
        confirmer = "TvlAffInfosEleveIdentConfirmerSuppressionEtab";
        break;
    case ListeChoix::Lieux:
        enUsage = LieuEstUtilise();
        utilise = "TvlAffInfosEleveIdentLieuUtiliseDansFicheDUnEleve";
        confirmer = "TvlAffInfosEleveIdentLieuConfirmerSuppressionLieu";
        break;
    case ListeChoix::Statuts:
        enUsage = EnumerationEstUtilisee();
        utilise = "TvlAffInfosEleveIdentStatutUtiliseDansFicheDUnEleve";
        confirmer = "TvlAffInfosEleveIdentConfirmerSuppressionStatut";
        break;
    case ListeChoix::Formations:
        enUsage = MefCourantEstUtilise();
        utilise = "TvlAffInfosEleveIdentFormationUtiliseeDansFicheDUnEleve";
        confirmer = "TvlAffInfosEleveIdentConfirmerSuppressionFormation";
        break;
    case ListeChoix::Classes: return false;
    }
    // The question is asked only for a record in use; an unused one is deleted without a word. Any
    // answer other than yes keeps the record.
    if (enUsage && AfficherMessage(true, TraduireCle(utilise) + "\r\n" + TraduireCle(confirmer), "", gmConfirmation,
                                   mbOui | mbNon) != vcl::mrYes)
        return false;
    switch (liste) {
    case ListeChoix::Etablissements: SupprimerEtablissement(); break;
    case ListeChoix::Lieux: SupprimerLieu(); break;
    case ListeChoix::Statuts: SupprimerEnumeration(); break;
    case ListeChoix::Formations: SupprimerMefCourant(); break;
    // Classes have already returned above; the case is here so that the switch names each list.
    case ListeChoix::Classes: break;
    }
    return true;
}

} // namespace tvl
