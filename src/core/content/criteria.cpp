/*
 * Keeps the ticked criteria in the JSON document and turns them into CV sentences and activities
 * on a post. Ticks, chosen capacities and generated sentences live under separate members of the
 * document, tied together by the criterion's key, while labels and wording come from the catalog.
 * The toggles change the ticks and the sentences at once, but activities change only in
 * generateCriteriaContent and clearCriteria. A generation keeps the wording the teacher edited for
 * criteria still ticked and builds the rest anew.
 */
#include "content/criteria.h"

#include <algorithm>
#include <set>

#include "content/experience.h"
#include "base/text_rules.h"
#include "content/role_catalog.h"

namespace cv {

namespace {

// Compares whole built keys instead of cutting the key at "_", so an underscore inside a group id
// or a criterion key does no harm.
const Criterion* findCriterion(std::string_view key, const CriteriaGroup** groupOut = nullptr) {
  for (const CriteriaGroup& g : criteriaGroups()) {
    for (const Criterion& c : g.items) {
      if (criteriaKey(g, c) == key) {
        if (groupOut) *groupOut = &g;
        return &c;
      }
    }
  }
  return nullptr;
}

// Takes out the activities generated from criteria, except those the teacher edited whose
// criterion is still ticked; answers the generated keys of those kept.
std::set<std::string> removeCriteriaActivities(Json& state) {
  std::set<std::string> kept;
  const Json& ticks = map(state, "criteria");
  std::erase_if(listRef(state, "activities").get_ref<Json::array_t&>(), [&](const Json& a) {
    if (text(a, "origin") != "criteria") return false;
    // "criteria:<group>:<criterion>:<n>" is ticked as "<group>_<criterion>".
    const std::string key = text(a, "generatedKey");
    // For "criteria:g:k:0" the colons stand at 8, 10 and 12, which gives the tick key "g_k". A key
    // without its colons gives an empty tick and counts as not ticked.
    const size_t group = key.find(':'), item = key.find(':', group + 1), place = key.find(':', item + 1);
    const std::string tick = place == std::string::npos
                                 ? std::string()
                                 : key.substr(group + 1, item - group - 1) + "_" + key.substr(item + 1, place - item - 1);
    const bool ticked = !tick.empty() && flag(ticks, tick.c_str());
    if (isEditedGenerated(a) && ticked) {
      // A criteria key passes through generatedSource unchanged, so the set holds full keys that
      // generateCriteriaContent can look up as they are.
      kept.insert(generatedSource(key));
      return false;
    }
    return true;
  });
  return kept;
}

}  // namespace

std::string criteriaKey(const CriteriaGroup& group, const Criterion& item) { return group.id + "_" + item.key; }

// The pointers lead into the catalog and not into the document, so they outlast the changes a
// generation makes to `state`.
std::vector<SelectedCriterion> selectedCriteriaItems(const Json& state) {
  const Json& ticks = map(state, "criteria");
  std::vector<SelectedCriterion> out;
  for (const CriteriaGroup& g : criteriaGroups()) {
    for (const Criterion& c : g.items) {
      if (flag(ticks, criteriaKey(g, c).c_str())) out.push_back({&g, &c});
    }
  }
  return out;
}

bool toggleCriterion(Json& state, std::string_view key, bool ticked) {
  if (!findCriterion(key)) return false;
  mapRef(state, "criteria")[std::string(key)] = ticked;
  // An edited sentence goes as well. The criterion's activities stay until the next generation or
  // clearCriteria.
  if (!ticked) {
    std::erase_if(listRef(state, "generatedCriteria").get_ref<Json::array_t&>(),
                  [&](const Json& g) { return text(g, "id") == key; });
  }
  return true;
}

std::vector<const CriterionCapacity*> chosenCapacities(const Json& state, const CriteriaGroup& group,
                                                       const Criterion& item) {
  const Json& chosen = list(map(state, "criteriaCapacities"), criteriaKey(group, item).c_str());
  std::vector<const CriterionCapacity*> out;
  // Walking the catalog, not the stored list, gives the catalog's order and names a capacity once
  // even if the document holds its key twice.
  for (const CriterionCapacity& c : item.capacities) {
    if (std::any_of(chosen.begin(), chosen.end(), [&](const Json& k) { return k.is_string() && k == c.key; }))
      out.push_back(&c);
  }
  return out;
}

std::string criterionSentence(const Json& state, const CriteriaGroup& group, const Criterion& item) {
  const Json& profile = map(state, "profile");
  std::vector<std::string> phrases;
  for (const CriterionCapacity* c : chosenCapacities(state, group, item)) phrases.push_back(c->phrase);
  if (phrases.empty() || item.cvTextWith.empty()) return fillText(profile, item.cvText);
  std::string sentence = item.cvTextWith;
  const std::string_view placeholder = "{{capacities}}";
  // The catalog's `cvTextWith` must contain the placeholder, because replace throws when find
  // answers npos. The phrases go in before fillText, so placeholders inside them are filled too.
  sentence.replace(sentence.find(placeholder), placeholder.size(), enumerated(phrases));
  return fillText(profile, sentence);
}

bool toggleCriterionCapacity(Json& state, std::string_view key, std::string_view capacity, bool chosen) {
  const CriteriaGroup* group = nullptr;
  const Criterion* item = findCriterion(key, &group);
  if (!item || std::none_of(item->capacities.begin(), item->capacities.end(),
                            [&](const CriterionCapacity& c) { return c.key == capacity; }))
    return false;
  Json& all = mapRef(state, "criteriaCapacities");
  Json& keys = all[std::string(key)];
  if (!keys.is_array()) keys = Json::array();
  // Dropping the key before adding it keeps each capacity once in the list, also when it is chosen
  // twice. Entries that are not strings go at the same time.
  std::erase_if(keys.get_ref<Json::array_t&>(), [&](const Json& k) { return !k.is_string() || k == capacity; });
  if (chosen) keys.push_back(std::string(capacity));
  // This runs after the choice is stored, because criterionSentence reads the capacities back from
  // the document.
  for (Json& g : listRef(state, "generatedCriteria")) {
    if (text(g, "id") == key && !flag(g, "edited")) g["text"] = criterionSentence(state, *group, *item);
  }
  return true;
}

bool editCriterionText(Json& state, std::string_view key, const std::string& value) {
  for (Json& g : listRef(state, "generatedCriteria")) {
    if (text(g, "id") != key) continue;
    g["text"] = value;
    g["edited"] = true;
    return true;
  }
  return false;
}

bool selectRelevantCriteria(Json& state) {
  const std::string target = text(map(state, "profile"), "targetCv");
  for (const CriteriaGroup& g : criteriaGroups()) {
    if (g.id != target) continue;
    Json& ticks = mapRef(state, "criteria");
    // Only adds ticks: those of other groups stay, and no sentence or activity is generated here.
    for (const Criterion& c : g.items) ticks[criteriaKey(g, c)] = true;
    return true;
  }
  return false;
}

void clearCriteria(Json& state) {
  state["criteria"] = Json::object();
  state.erase("criteriaCapacities");
  state["generatedCriteria"] = Json::array();
  // The ticks must be emptied before this call: with none left, edited activities lose their
  // protection and go too.
  removeCriteriaActivities(state);
}

std::string criteriaShortTitle(const std::string& groupTitle) {
  // The first separator decides, so "A – B – C" gives "A".
  const size_t at = groupTitle.find(" – ");
  return at == std::string::npos ? groupTitle : groupTitle.substr(0, at);
}

std::string criteriaJobFor(const Json& state, std::string_view selectorValue) {
  if (selectorValue.empty()) return {};  // "Fără asociere / alte activități"
  if (findJob(state, selectorValue)) return std::string(selectorValue);
  // defaultJobId answers empty when the post it remembers is gone, which lets the first post of
  // the list take over.
  if (std::string d = defaultJobId(state); !d.empty()) return d;
  const Json& jobs = list(state, "jobs");
  return jobs.empty() ? std::string() : text(jobs.front(), "id");
}

std::optional<CriteriaGeneration> generateCriteriaContent(Json& state, std::string_view selectorValue) {
  const std::vector<SelectedCriterion> selected = selectedCriteriaItems(state);
  // Leaves before anything is written, so earlier sentences and activities survive a generation
  // with no ticks.
  if (selected.empty()) return std::nullopt;
  Json generated = Json::array();
  for (const SelectedCriterion& s : selected) {
    const std::string key = criteriaKey(*s.group, *s.item);
    Json entry{{"id", key},
               {"groupTitle", s.group->title},
               {"label", s.item->label},
               {"text", criterionSentence(state, *s.group, *s.item)}};
    // The old list is still in the document here and is replaced only after the loop, so the
    // edited wording can be carried over by key.
    for (const Json& before : list(state, "generatedCriteria")) {
      if (text(before, "id") != key || !flag(before, "edited")) continue;
      entry["text"] = text(before, "text");
      entry["edited"] = true;
    }
    generated.push_back(std::move(entry));
  }
  state["generatedCriteria"] = std::move(generated);
  const std::set<std::string> kept = removeCriteriaActivities(state);
  const std::string jobId = criteriaJobFor(state, selectorValue);
  // The edited activities kept follow the chosen post like the generated ones.
  for (Json& a : listRef(state, "activities")) {
    // Has to come before heldTexts, so that the kept activities count among the texts of the
    // chosen post.
    if (text(a, "origin") == "criteria") a["jobId"] = jobId;
  }
  CriteriaGeneration result{selected.size(), 0};
  HeldTexts held = heldTexts(state, jobId);
  for (const SelectedCriterion& s : selected) {
    const std::vector<std::string>& sentences = s.item->activityTexts;
    for (size_t i = 0; i < sentences.size(); ++i) {
      // The edited text may differ from the catalog's, so the comparison by text would not catch
      // it. The key does, and the sentence is not generated again beside its edited form.
      if (kept.count("criteria:" + s.group->id + ":" + s.item->key + ":" + std::to_string(i))) continue;
      const GeneratedActivity a{sentences[i],
                                s.item->label,
                                "Conținut relevant – " + criteriaShortTitle(s.group->title),
                                jobId,
                                "",
                                "Criteriu bifat; verificare prin documente",
                                "criteria",
                                "criteria:" + s.group->id + ":" + s.item->key + ":" + std::to_string(i)};
      // A text the post already holds is refused and not counted, so the number can be lower than
      // the number of catalog sentences.
      if (addGeneratedActivity(state, a, held)) ++result.activitiesAdded;
    }
  }
  return result;
}

std::string criteriaGenerationNote(const CriteriaGeneration& g) {
  return "Au fost generate " + std::to_string(g.formulations) + " formulări pentru secțiunea de criterii și " +
         std::to_string(g.activitiesAdded) + " activități profesionale asociate experienței selectate.";
}

}  // namespace cv
