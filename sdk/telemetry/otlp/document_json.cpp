/*
 * Writes the telemetry documents as JSON in a single pass, appending to one string. Overloads
 * steer the recursion: Members lists the fields of a record type, Member writes a key and passes
 * the value on, and Write picks the form by the value's type, returning to Members for nested
 * records. The string is the only state, and its last character tells whether a comma is due.
 */
#include "sdk/telemetry/otlp/document_json.h"

#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/number_text.h"
#include "engine/data/json.h"

namespace sdk::otlp {
namespace {

class DocumentWriter {
 public:
  template <class Document>
  static std::string Text(const Document& document) {
    DocumentWriter writer;
    writer.Write(document);
    // The move is needed because a member of a local object is not moved implicitly on return; the
    // whole text would be copied.
    return std::move(writer.text);
  }

 private:
  void Members(const MetricsData& data) { Member("resourceMetrics", data.ResourceMetrics); }
  void Members(const ResourceMetrics& entry) {
    Member("resource", entry.Resources);
    Member("scopeMetrics", entry.ScopeMetrics);
  }
  void Members(const ScopeMetrics& scope) { Member("metrics", scope.Metrics); }
  void Members(const Metric& metric) {
    Member("name", metric.Name);
    Member("description", metric.Description);
    Member("unit", metric.Unit);
    const Sum* sum = std::get_if<Sum>(&metric.Kind);
    // The kind of metric selects the key, and the data points go inside that object. A default Sum
    // ends in "isMonotonic":true,"aggregationTemporality":1, while a gauge has nothing after its
    // points.
    ObjectMember(sum ? "sum" : "gauge", [&] {
      Member("dataPoints", metric.DataPoints);
      if (sum) Members(*sum);
    });
  }
  void Members(const Sum& sum) {
    Member("isMonotonic", sum.IsMonotonic);
    // The enumerator's number is written, Delta as 1 and Cumulative as 2, so reordering the
    // enumeration would change the output.
    Member("aggregationTemporality", static_cast<int>(sum.AggregationTemporality));
  }
  void Members(const MetricDataPoint& point) {
    Member("attributes", point.Attributes);
    Member("asDouble", point.AsDouble);
    Member("asInt", point.AsInt);
    Member("timeUnixNano", point.TimeUnixNano);
  }

  void Members(const LogsData& data) { Member("resourceLogs", data.ResourceLogs); }
  void Members(const ResourceLogs& entry) {
    Member("resource", entry.Resources);
    Member("scopeLogs", entry.ScopeLogs);
  }
  void Members(const ScopeLogs& scope) { Member("logRecords", scope.LogRecords); }
  void Members(const LogRecord& record) {
    Member("timeUnixNano", record.TimeUnixNano);
    Member("severityNumber", record.SeverityNumber);
    Member("body", record.Body);
    Member("attributes", record.Attributes);
  }
  void Members(const LogRecordBody& body) { Member("stringValue", body.StringValue); }

  void Members(const TracesData& data) { Member("resource_spans", data.ResourceSpans); }
  void Members(const ResourceSpans& entry) {
    Member("resource", entry.Resource);
    Member("scope_spans", entry.ScopeSpans);
  }
  void Members(const ScopeSpans& scope) { Member("spans", scope.Spans); }
  void Members(const SpanData&) {}

  void Members(const Resource& resource) { Member("attributes", resource.Attributes); }
  void Members(const MetricLabel& label) {
    Member("key", label.Name());
    ObjectMember("value", [&] {
      Member("stringValue", label.StringValue());
      Member("boolValue", label.BoolValue());
      Member("intValue", label.IntValue());
      // Float and long values are converted to double and share the key of real doubles.
      Member("doubleValue", std::optional<double>(label.FloatValue()));
      Member("doubleValue", label.DoubleValue());
      Member("doubleValue", std::optional<double>(label.LongValue()));
    });
  }

  template <class T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Write(value);
  }

  // More specialized than the overload above, so it is chosen for optionals. An empty one leaves
  // neither a key nor a comma behind.
  template <class T>
  void Member(std::string_view name, const std::optional<T>& value) {
    if (value) Member(name, *value);
  }

  void ObjectMember(std::string_view name, std::invocable auto writeMembers) {
    Key(name);
    text += '{';
    writeMembers();
    text += '}';
  }

  void Key(std::string_view name) {
    // A key is written only after some opening brace, so the text is never empty here. Straight
    // after the brace no comma is due. A string value ends in its closing quote, so a brace inside
    // it cannot be mistaken for an opening one.
    if (text.back() != '{') text += ',';
    text.append("\"").append(name).append("\":");
  }

  // Takes any type that no other overload fits exactly. A new record type therefore needs only its
  // Members overload, whereas a new scalar type needs a Write of its own.
  template <class Record>
  void Write(const Record& record) {
    text += '{';
    Members(record);
    text += '}';
  }

  template <class Item>
  void Write(const std::vector<Item>& items) {
    text += '[';
    for (const Item& item : items) {
      // Only the first item follows the opening bracket directly. Even an empty nested list ends
      // in "]", so the check holds for lists within lists.
      if (text.back() != '[') text += ',';
      Write(item);
    }
    text += ']';
  }

  void Write(const std::string& value) { text += engine::DumpJson(value); }
  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(int value) { text += engine::NumberText(value); }
  void Write(std::uint64_t value) { text += engine::NumberText(value); }

  /// The protocol puts "NaN" and "Infinity" in quotes; bare, they would spoil the whole document.
  void Write(double value) {
    // The number's text goes to the string overload, which adds the quotes.
    if (!std::isfinite(value)) return Write(engine::NumberText(value));
    text += engine::TrimmedText(value, 2);
  }

  std::string text;
};

}  // namespace

std::string ToJsonText(const MetricsData& document) { return DocumentWriter::Text(document); }
std::string ToJsonText(const LogsData& document) { return DocumentWriter::Text(document); }
std::string ToJsonText(const TracesData& document) { return DocumentWriter::Text(document); }

}  // namespace sdk::otlp
