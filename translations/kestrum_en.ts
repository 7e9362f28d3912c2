<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name></name>
    <message id="a11y_agent_active_switch">
        <source>Active: %1</source>
        <extracomment>%1: the agent&apos;s name</extracomment>
        <translation>Active: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_agent_picture">
        <source>Agent picture</source>
        <translation>Agent picture</translation>
    </message>
    <message id="a11y_canvas_content">
        <source>Canvas content</source>
        <translation>Canvas content</translation>
    </message>
    <message id="a11y_canvas_text">
        <source>Canvas text</source>
        <translation>Canvas text</translation>
    </message>
    <message id="a11y_chat_mode">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="a11y_citation">
        <source>Source %1</source>
        <extracomment>%1: the citation&apos;s number in the answer</extracomment>
        <translation>Source %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_clear_text">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="a11y_code_digit">
        <source>Digit %1 of %2</source>
        <extracomment>%1: the box&apos;s place, from 1; %2: how many digits the code has</extracomment>
        <translation>Digit %1 of %2</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="a11y_collapse_folder">
        <source>Collapse %1</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Collapse %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_copy_agent">
        <source>Copy agent</source>
        <translation>Copy agent</translation>
    </message>
    <message id="a11y_copy_of_answer">
        <source>The whole answer</source>
        <extracomment>Told after &quot;Copy&quot; under an answer: what it copies</extracomment>
        <translation>The whole answer</translation>
    </message>
    <message id="a11y_copy_of_code">
        <source>This code block</source>
        <extracomment>Told after &quot;Copy&quot; on a code block of an answer: what it copies</extracomment>
        <translation>This code block</translation>
    </message>
    <message id="a11y_enhance_prompt">
        <source>Enhance prompt</source>
        <translation>Enhance prompt</translation>
    </message>
    <message id="a11y_expand_folder">
        <source>Expand %1</source>
        <extracomment>%1: the folder&apos;s name</extracomment>
        <translation>Expand %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_file_chooser_name">
        <source>File name</source>
        <extracomment>The name field of the app&apos;s own save dialog, which shows no label</extracomment>
        <translation>File name</translation>
    </message>
    <message id="a11y_inline_code">
        <source>Inline code</source>
        <translation>Inline code</translation>
    </message>
    <message id="a11y_insert_into_canvas">
        <source>Insert into canvas</source>
        <translation>Insert into canvas</translation>
    </message>
    <message id="a11y_more_actions">
        <source>More actions</source>
        <translation>More actions</translation>
    </message>
    <message id="a11y_more_actions_for">
        <source>More actions for %1</source>
        <extracomment>%1: the name of the item whose actions open</extracomment>
        <translation>More actions for %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_more_info">
        <source>More information</source>
        <translation>More information</translation>
    </message>
    <message id="a11y_next_month">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="a11y_next_page">
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message id="a11y_next_year">
        <source>Next year</source>
        <translation>Next year</translation>
    </message>
    <message id="a11y_page_count">
        <source>%1 pages</source>
        <extracomment>%1: how many pages the document has</extracomment>
        <translation>%1 pages</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="a11y_previous_month">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="a11y_previous_page">
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message id="a11y_previous_year">
        <source>Previous year</source>
        <translation>Previous year</translation>
    </message>
    <message id="a11y_prompt_field">
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message id="a11y_quote">
        <source>Quote</source>
        <translation>Quote</translation>
    </message>
    <message id="a11y_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="a11y_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="a11y_remove_item">
        <source>Remove %1</source>
        <extracomment>%1: the word or entry a close mark removes</extracomment>
        <translation>Remove %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_resize_panel">
        <source>Resize panel</source>
        <translation>Resize panel</translation>
    </message>
    <message id="a11y_search">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="a11y_select_all">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="a11y_send_prompt">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="a11y_settings_for">
        <source>Settings for %1</source>
        <extracomment>%1: the name of the connector whose settings open</extracomment>
        <translation>Settings for %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_stop_answer">
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message id="a11y_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="a11y_using_ai_for">
        <source>Using AI: %1</source>
        <extracomment>%1: the member&apos;s name</extracomment>
        <translation>Using AI: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="a11y_voice_input">
        <source>Voice input</source>
        <translation>Voice input</translation>
    </message>
    <message id="access_organization">
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message id="access_restricted">
        <source>Restricted</source>
        <translation>Restricted</translation>
    </message>
    <message id="action_ai_insights_inquiry">
        <source>AI Insights &amp; Inquiry</source>
        <translation>AI Insights &amp; Inquiry</translation>
    </message>
    <message id="action_build_ai_knowledge">
        <source>Build AI Knowledge</source>
        <translation>Build AI Knowledge</translation>
    </message>
    <message id="action_build_knowledge_base">
        <source>Build Team Knowledge Base</source>
        <translation>Build Team Knowledge Base</translation>
    </message>
    <message id="action_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="action_copy_link">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="action_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="action_editor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="action_manage_members">
        <source>Manage workspace members</source>
        <translation>Manage workspace members</translation>
    </message>
    <message id="action_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="action_upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="action_upload_folder">
        <source>Upload folder</source>
        <translation>Upload folder</translation>
    </message>
    <message id="action_viewer">
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message id="activity_type_chat_completion">
        <source>Chat completion</source>
        <translation>Chat completion</translation>
    </message>
    <message id="activity_type_rag_processing">
        <source>RAG processing</source>
        <translation>RAG processing</translation>
    </message>
    <message id="addMembersTitle">
        <source>Add members</source>
        <translation>Add members</translation>
    </message>
    <message id="add_sample_files">
        <source>Add sample files</source>
        <translation>Add sample files</translation>
    </message>
    <message id="agent_detail_advanced_empty">
        <source>No advanced settings configured</source>
        <translation>No advanced settings configured</translation>
    </message>
    <message id="agent_detail_btn_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="agent_detail_btn_start_chat">
        <source>Start chat</source>
        <translation>Start chat</translation>
    </message>
    <message id="agent_detail_label_ai_model">
        <source>AI Model</source>
        <translation>AI Model</translation>
    </message>
    <message id="agent_detail_label_available_tools">
        <source>Available tools</source>
        <translation>Available tools</translation>
    </message>
    <message id="agent_detail_label_blocked_words">
        <source>Blocked words</source>
        <translation>Blocked words</translation>
    </message>
    <message id="agent_detail_label_denied_topics">
        <source>Denied topics</source>
        <translation>Denied topics</translation>
    </message>
    <message id="agent_detail_label_memory_personalization">
        <source>Memory &amp; Personalization</source>
        <translation>Memory &amp; Personalization</translation>
    </message>
    <message id="agent_detail_label_override_protection">
        <source>Instruction Override Protection</source>
        <translation>Instruction Override Protection</translation>
    </message>
    <message id="agent_detail_label_reference_documents">
        <source>Reference documents</source>
        <translation>Reference documents</translation>
    </message>
    <message id="agent_detail_label_role_instruction">
        <source>Role &amp; Instruction</source>
        <translation>Role &amp; Instruction</translation>
    </message>
    <message id="agent_detail_label_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="agent_detail_settings_advanced">
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message id="agent_detail_settings_general">
        <source>General settings</source>
        <translation>General settings</translation>
    </message>
    <message id="agent_detail_tab_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="agent_detail_tab_share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="agent_detail_tooltip_reference_documents">
        <source>Documents the agent uses as its knowledge source</source>
        <translation>Documents the agent uses as its knowledge source</translation>
    </message>
    <message id="agent_detail_value_reference_documents_connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="agent_detail_value_reference_documents_empty">
        <source>No reference documents</source>
        <translation>No reference documents</translation>
    </message>
    <message id="agent_detail_value_role_instruction_empty">
        <source>No instructions set</source>
        <translation>No instructions set</translation>
    </message>
    <message id="agent_filter_button_apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="agent_filter_button_reset">
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message id="agent_filter_role">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="agent_filter_role_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="agent_filter_role_member">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="agent_filter_role_owner">
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message id="agent_filter_sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="agent_filter_sort_a_to_z">
        <source>A to Z</source>
        <translation>A to Z</translation>
    </message>
    <message id="agent_filter_sort_by">
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message id="agent_filter_sort_date_created">
        <source>Date Created</source>
        <translation>Date Created</translation>
    </message>
    <message id="agent_filter_sort_direction">
        <source>Sort direction</source>
        <translation>Sort direction</translation>
    </message>
    <message id="agent_filter_sort_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="agent_filter_sort_name_az">
        <source>Name A → Z</source>
        <translation>Name A → Z</translation>
    </message>
    <message id="agent_filter_sort_name_za">
        <source>Name Z → A</source>
        <translation>Name Z → A</translation>
    </message>
    <message id="agent_filter_sort_newest">
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message id="agent_filter_sort_oldest">
        <source>Oldest</source>
        <translation>Oldest</translation>
    </message>
    <message id="agent_filter_sort_recently_created">
        <source>Recently Created</source>
        <translation>Recently Created</translation>
    </message>
    <message id="agent_filter_sort_recently_updated">
        <source>Recently Updated</source>
        <translation>Recently Updated</translation>
    </message>
    <message id="agent_filter_sort_z_to_a">
        <source>Z to A</source>
        <translation>Z to A</translation>
    </message>
    <message id="agent_filter_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="agent_filter_status_active">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="agent_filter_status_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="agent_filter_status_archived">
        <source>Archived</source>
        <translation>Archived</translation>
    </message>
    <message id="agent_filter_status_inactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="agent_filter_title">
        <source>Filter Agents</source>
        <translation>Filter Agents</translation>
    </message>
    <message id="agent_fine_tune_badge_balanced">
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message id="agent_fine_tune_badge_creative">
        <source>Creative</source>
        <translation>Creative</translation>
    </message>
    <message id="agent_fine_tune_badge_deterministic">
        <source>Deterministic</source>
        <translation>Deterministic</translation>
    </message>
    <message id="agent_fine_tune_custom_value">
        <source>Custom value: %1</source>
        <translation>Custom value: %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="agent_fine_tune_label_creative">
        <source>Creative</source>
        <translation>Creative</translation>
    </message>
    <message id="agent_fine_tune_label_deterministic">
        <source>Deterministic</source>
        <translation>Deterministic</translation>
    </message>
    <message id="agent_form_advanced_features_desc">
        <source>Capabilities the agent can use during a conversation</source>
        <translation>Capabilities the agent can use during a conversation</translation>
    </message>
    <message id="agent_form_advanced_features_title">
        <source>Features &amp; Tools</source>
        <translation>Features &amp; Tools</translation>
    </message>
    <message id="agent_form_advanced_memory_desc">
        <source>Remember users and personalize responses over time</source>
        <translation>Remember users and personalize responses over time</translation>
    </message>
    <message id="agent_form_advanced_safety_desc">
        <source>Content filters, blocked words, privacy protection</source>
        <translation>Content filters, blocked words, privacy protection</translation>
    </message>
    <message id="agent_form_advanced_safety_title">
        <source>Safety &amp; Restrictions</source>
        <translation>Safety &amp; Restrictions</translation>
    </message>
    <message id="agent_form_advanced_settings_title">
        <source>Advanced Settings (Optional)</source>
        <translation>Advanced Settings (Optional)</translation>
    </message>
    <message id="agent_form_ai_model_description">
        <source>Choose the AI model that powers this agent.</source>
        <translation>Choose the AI model that powers this agent.</translation>
    </message>
    <message id="agent_form_avatar_ai_themes">
        <source>AI THEMES</source>
        <translation>AI THEMES</translation>
    </message>
    <message id="agent_form_avatar_choose_file">
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message id="agent_form_avatar_file_types">
        <source>JPG, PNG, WebP · Max 5MB</source>
        <translation>JPG, PNG, WebP · Max 5MB</translation>
    </message>
    <message id="agent_form_avatar_remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="agent_form_avatar_upload_photo">
        <source>UPLOAD PHOTO</source>
        <translation>UPLOAD PHOTO</translation>
    </message>
    <message id="agent_form_btn_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="agent_form_btn_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="agent_form_btn_select_connector">
        <source>Select connector</source>
        <translation>Select connector</translation>
    </message>
    <message id="agent_form_document_retrieval_connect_to_sources">
        <source>Connect to Sources</source>
        <translation>Connect to Sources</translation>
    </message>
    <message id="agent_form_document_retrieval_connect_to_sources_desc">
        <source>Link knowledge files and connected apps as the agent&apos;s sources.</source>
        <translation>Link knowledge files and connected apps as the agent&apos;s sources.</translation>
    </message>
    <message id="agent_form_document_retrieval_grounded_in_facts">
        <source>Grounded in Facts</source>
        <translation>Grounded in Facts</translation>
    </message>
    <message id="agent_form_document_retrieval_grounded_in_facts_desc">
        <source>Answers are based on your documents, not on guesses.</source>
        <translation>Answers are based on your documents, not on guesses.</translation>
    </message>
    <message id="agent_form_document_retrieval_transparent_citation">
        <source>Transparent Citations</source>
        <translation>Transparent Citations</translation>
    </message>
    <message id="agent_form_document_retrieval_transparent_citation_desc">
        <source>Every answer cites the documents it used.</source>
        <translation>Every answer cites the documents it used.</translation>
    </message>
    <message id="agent_form_enable_doc_retrieval">
        <source>Enable Document Retrieval</source>
        <translation>Enable Document Retrieval</translation>
    </message>
    <message id="agent_form_enable_doc_retrieval_desc">
        <source>Let the agent search your documents before it answers.</source>
        <translation>Let the agent search your documents before it answers.</translation>
    </message>
    <message id="agent_form_field_desc_description">
        <source>Shown on the agent card. Describe what it helps with in one sentence.</source>
        <translation>Shown on the agent card. Describe what it helps with in one sentence.</translation>
    </message>
    <message id="agent_form_field_desc_hint">
        <source>e.g. Answers questions about HR policies, hiring processes, and employment regulations</source>
        <translation>e.g. Answers questions about HR policies, hiring processes, and employment regulations</translation>
    </message>
    <message id="agent_form_field_desc_label">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="agent_form_field_desc_max_error">
        <source>Description cannot exceed 300 characters</source>
        <translation>Description cannot exceed 300 characters</translation>
    </message>
    <message id="agent_form_field_instructions_hint">
        <source>Describe the agent&apos;s role, tone, what to do, and what to avoid. Keep it brief — Varnhold AI will fill in the details..</source>
        <translation>Describe the agent&apos;s role, tone, what to do, and what to avoid. Keep it brief — Varnhold AI will fill in the details..</translation>
    </message>
    <message id="agent_form_field_name_description">
        <source>Use a clear name so teammates instantly understand the purpose.</source>
        <translation>Use a clear name so teammates instantly understand the purpose.</translation>
    </message>
    <message id="agent_form_field_name_hint">
        <source>e.g. Customer Support Agent, HR Assistant</source>
        <translation>e.g. Customer Support Agent, HR Assistant</translation>
    </message>
    <message id="agent_form_field_name_label">
        <source>Agent Name</source>
        <translation>Agent Name</translation>
    </message>
    <message id="agent_form_field_name_max_error">
        <source>Agent name cannot exceed 80 characters</source>
        <translation>Agent name cannot exceed 80 characters</translation>
    </message>
    <message id="agent_form_fine_tune_description">
        <source>Adjust how deterministic or creative the responses are.</source>
        <translation>Adjust how deterministic or creative the responses are.</translation>
    </message>
    <message id="agent_form_guardrail_blocked_keywords_desc">
        <source>Block messages that contain these keywords.</source>
        <translation>Block messages that contain these keywords.</translation>
    </message>
    <message id="agent_form_guardrail_blocked_keywords_title">
        <source>Blocked Keywords</source>
        <translation>Blocked Keywords</translation>
    </message>
    <message id="agent_form_guardrail_custom_rules_desc">
        <source>Add your own rules for how the agent must behave.</source>
        <translation>Add your own rules for how the agent must behave.</translation>
    </message>
    <message id="agent_form_guardrail_custom_rules_title">
        <source>Custom Rules</source>
        <translation>Custom Rules</translation>
    </message>
    <message id="agent_form_guardrail_denied_topics_desc">
        <source>Topics the agent must refuse to discuss.</source>
        <translation>Topics the agent must refuse to discuss.</translation>
    </message>
    <message id="agent_form_guardrail_denied_topics_title">
        <source>Denied Topics</source>
        <translation>Denied Topics</translation>
    </message>
    <message id="agent_form_guardrail_keyword_hint">
        <source>Type a keyword and press enter</source>
        <translation>Type a keyword and press enter</translation>
    </message>
    <message id="agent_form_guardrail_max_input_label">
        <source>Max User Input Length</source>
        <translation>Max User Input Length</translation>
    </message>
    <message id="agent_form_guardrail_pii_desc">
        <source>Detect and protect personal data in messages.</source>
        <translation>Detect and protect personal data in messages.</translation>
    </message>
    <message id="agent_form_guardrail_pii_label">
        <source>Personal Data (PII)</source>
        <translation>Personal Data (PII)</translation>
    </message>
    <message id="agent_form_guardrail_prompt_injection_desc">
        <source>Detect and block attempts to override agent instructions.</source>
        <translation>Detect and block attempts to override agent instructions.</translation>
    </message>
    <message id="agent_form_guardrail_prompt_injection_title">
        <source>Prompt Injection Protection</source>
        <translation>Prompt Injection Protection</translation>
    </message>
    <message id="agent_form_guardrail_rule_hint">
        <source>e.g. Always answer in a formal tone</source>
        <translation>e.g. Always answer in a formal tone</translation>
    </message>
    <message id="agent_form_guardrail_topic_desc_hint">
        <source>Describe the topic to deny</source>
        <translation>Describe the topic to deny</translation>
    </message>
    <message id="agent_form_guardrail_topic_name_hint">
        <source>Topic name</source>
        <translation>Topic name</translation>
    </message>
    <message id="agent_form_header_edit">
        <source>Edit agent</source>
        <translation>Edit agent</translation>
    </message>
    <message id="agent_form_header_new">
        <source>New agent</source>
        <translation>New agent</translation>
    </message>
    <message id="agent_form_label_ai_model">
        <source>Select Model</source>
        <translation>Select Model</translation>
    </message>
    <message id="agent_form_label_fine_tune">
        <source>Fine-tune</source>
        <translation>Fine-tune</translation>
    </message>
    <message id="agent_form_label_max_response_length">
        <source>Max Response Length</source>
        <translation>Max Response Length</translation>
    </message>
    <message id="agent_form_label_response_style">
        <source>Response Style</source>
        <translation>Response Style</translation>
    </message>
    <message id="agent_form_max_length_description">
        <source>Set the maximum length of each response.</source>
        <translation>Set the maximum length of each response.</translation>
    </message>
    <message id="agent_form_model_placeholder">
        <source>Select a model</source>
        <translation>Select a model</translation>
    </message>
    <message id="agent_form_model_sheet_title">
        <source>Select Model</source>
        <translation>Select Model</translation>
    </message>
    <message id="agent_form_quick_templates_label">
        <source>Try these templates</source>
        <translation>Try these templates</translation>
    </message>
    <message id="agent_form_quick_templates_select_label">
        <source>Select Templates</source>
        <translation>Select Templates</translation>
    </message>
    <message id="agent_form_reference_docs_drag_hint">
        <source>Drag and drop files here, or select them from Drive</source>
        <translation>Drag and drop files here, or select them from Drive</translation>
    </message>
    <message id="agent_form_response_style_description">
        <source>Choosing a style automatically sets the response length.</source>
        <translation>Choosing a style automatically sets the response length.</translation>
    </message>
    <message id="agent_form_section_ai_brain">
        <source>AI Model &amp; Response Style</source>
        <translation>AI Model &amp; Response Style</translation>
    </message>
    <message id="agent_form_section_ai_brain_subtitle">
        <source>Choose a model, tone, and response length.</source>
        <translation>Choose a model, tone, and response length.</translation>
    </message>
    <message id="agent_form_section_doc_retrieval">
        <source>Document Retrieval</source>
        <translation>Document Retrieval</translation>
    </message>
    <message id="agent_form_section_doc_retrieval_desc">
        <source>Ground answers in your documents.</source>
        <translation>Ground answers in your documents.</translation>
    </message>
    <message id="agent_form_section_enable_guardrails">
        <source>Enable Guardrails</source>
        <translation>Enable Guardrails</translation>
    </message>
    <message id="agent_form_section_enable_guardrails_description">
        <source>Turn on safety rules for this agent.</source>
        <translation>Turn on safety rules for this agent.</translation>
    </message>
    <message id="agent_form_section_guardrails">
        <source>Guardrails</source>
        <translation>Guardrails</translation>
    </message>
    <message id="agent_form_section_guardrails_subtitle">
        <source>Set safety rules for what the agent may say.</source>
        <translation>Set safety rules for what the agent may say.</translation>
    </message>
    <message id="agent_form_section_identity">
        <source>Agent Identity</source>
        <translation>Agent Identity</translation>
    </message>
    <message id="agent_form_section_identity_subtitle">
        <source>Give your agent a name, avatar, and clear purpose</source>
        <translation>Give your agent a name, avatar, and clear purpose</translation>
    </message>
    <message id="agent_form_section_instructions">
        <source>Role &amp; Behavior</source>
        <translation>Role &amp; Behavior</translation>
    </message>
    <message id="agent_form_section_instructions_subtitle">
        <source>Define how your agent speaks and acts.</source>
        <translation>Define how your agent speaks and acts.</translation>
    </message>
    <message id="agent_form_section_reference_docs">
        <source>Reference Documents</source>
        <translation>Reference Documents</translation>
    </message>
    <message id="agent_form_section_reference_docs_subtitle">
        <source>Add documents the agent can use as its knowledge.</source>
        <translation>Add documents the agent can use as its knowledge.</translation>
    </message>
    <message id="agent_form_section_reference_docs_tooltip">
        <source>The agent answers from these documents.</source>
        <translation>The agent answers from these documents.</translation>
    </message>
    <message id="agent_form_section_tools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="agent_form_section_tools_subtitle">
        <source>Choose the tools the agent can use.</source>
        <translation>Choose the tools the agent can use.</translation>
    </message>
    <message id="agent_form_section_user_intelligence">
        <source>User Intelligence</source>
        <translation>User Intelligence</translation>
    </message>
    <message id="agent_form_section_user_intelligence_desc">
        <source>Remember users and personalize responses over time</source>
        <translation>Remember users and personalize responses over time</translation>
    </message>
    <message id="agent_form_toast_create_failed">
        <source>Failed to create agent</source>
        <translation>Failed to create agent</translation>
    </message>
    <message id="agent_form_toast_created">
        <source>Agent created successfully</source>
        <translation>Agent created successfully</translation>
    </message>
    <message id="agent_form_toast_delete_failed">
        <source>Failed to delete agent</source>
        <translation>Failed to delete agent</translation>
    </message>
    <message id="agent_form_toast_detail_failed">
        <source>Failed to load agent details</source>
        <translation>Failed to load agent details</translation>
    </message>
    <message id="agent_form_toast_update_failed">
        <source>Failed to update agent</source>
        <translation>Failed to update agent</translation>
    </message>
    <message id="agent_form_toast_updated">
        <source>Agent updated successfully</source>
        <translation>Agent updated successfully</translation>
    </message>
    <message id="agent_form_tool_canvas_creation_desc">
        <source>Generates downloadable documents,
code files, and spreadsheets during aconversation</source>
        <translation>Generates downloadable documents,
code files, and spreadsheets during aconversation</translation>
    </message>
    <message id="agent_form_tool_data_analysis_desc">
        <source>Analyzes CSV and Excel files to
generate charts and statistical
summaries</source>
        <translation>Analyzes CSV and Excel files to
generate charts and statistical
summaries</translation>
    </message>
    <message id="agent_form_tool_follow_up_desc">
        <source>Automatically suggests relevant follow-up
questions after each response to
guide exploration</source>
        <translation>Automatically suggests relevant follow-up
questions after each response to
guide exploration</translation>
    </message>
    <message id="agent_form_tool_knowledge_base_search_desc">
        <source>Searches your knowledge base for relevant information</source>
        <translation>Searches your knowledge base for relevant information</translation>
    </message>
    <message id="agent_form_tool_web_search_desc">
        <source>Searches the web for real-time news
and data. Best for agents that need up-
to-date information</source>
        <translation>Searches the web for real-time news
and data. Best for agents that need up-
to-date information</translation>
    </message>
    <message id="agent_form_tools_all_enabled">
        <source>All tools enabled</source>
        <translation>All tools enabled</translation>
    </message>
    <message id="agent_form_tools_available">
        <source>Available tools</source>
        <translation>Available tools</translation>
    </message>
    <message id="agent_form_tools_none_enabled">
        <source>No tools enabled</source>
        <translation>No tools enabled</translation>
    </message>
    <message id="agent_form_user_intelligence_learns_over_time">
        <source>Continuous Learning</source>
        <translation>Continuous Learning</translation>
    </message>
    <message id="agent_form_user_intelligence_learns_over_time_desc">
        <source>Automatically extracts and stores useful information from
conversations. Response quality improves with every interaction.</source>
        <translation>Automatically extracts and stores useful information from
conversations. Response quality improves with every interaction.</translation>
    </message>
    <message id="agent_form_user_intelligence_personalized_response">
        <source>Personalized Responses</source>
        <translation>Personalized Responses</translation>
    </message>
    <message id="agent_form_user_intelligence_personalized_response_desc">
        <source>Remember user role, preferred tone, and common topics
to deliver more tailored responses over time.</source>
        <translation>Remember user role, preferred tone, and common topics
to deliver more tailored responses over time.</translation>
    </message>
    <message id="agent_form_user_intelligence_reduced">
        <source>Reduce Repetition</source>
        <translation>Reduce Repetition</translation>
    </message>
    <message id="agent_form_user_intelligence_reduced_desc">
        <source>Avoid re-asking information already gathered in previous
conversations, making interactions feel more natural.</source>
        <translation>Avoid re-asking information already gathered in previous
conversations, making interactions feel more natural.</translation>
    </message>
    <message id="agent_guardrail_behavior_rules_title">
        <source>Behavior Rules</source>
        <translation>Behavior Rules</translation>
    </message>
    <message id="agent_guardrail_blocked_words_title">
        <source>Blocked Words</source>
        <translation>Blocked Words</translation>
    </message>
    <message id="agent_guardrail_category_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="agent_guardrail_denied_topic_hint">
        <source>e.g. Competitor comparisons, political statements</source>
        <translation>e.g. Competitor comparisons, political statements</translation>
    </message>
    <message id="agent_guardrail_denied_topics_title">
        <source>Denied Topics</source>
        <translation>Denied Topics</translation>
    </message>
    <message id="agent_guardrail_instruction_protection_tooltip_content">
        <source>Detects and blocks attempts to
override agent instructions</source>
        <translation>Detects and blocks attempts to
override agent instructions</translation>
    </message>
    <message id="agent_guardrail_instruction_protection_tooltip_sub_content">
        <source>e.g. &quot;ignore previous instructions&quot; or
&quot;you are now a different AI&quot;</source>
        <translation>e.g. &quot;ignore previous instructions&quot; or
&quot;you are now a different AI&quot;</translation>
    </message>
    <message id="agent_guardrail_override_protection_title">
        <source>Instruction Override Protection</source>
        <translation>Instruction Override Protection</translation>
    </message>
    <message id="agent_guardrail_pii_action_label">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="agent_guardrail_pii_add_item">
        <source>Add item</source>
        <translation>Add item</translation>
    </message>
    <message id="agent_guardrail_pii_protection_title">
        <source>Personal Data (PII) Protection</source>
        <translation>Personal Data (PII) Protection</translation>
    </message>
    <message id="agent_info_ai_brain_best_usage">
        <source>Balanced model works for most tasks. Powerful models offer higher performance but consume more credits — use them only when complex analysis is truly needed. Lite models are ideal for fast responses or simple Q&amp;A agents.</source>
        <translation>Balanced model works for most tasks. Powerful models offer higher performance but consume more credits — use them only when complex analysis is truly needed. Lite models are ideal for fast responses or simple Q&amp;A agents.</translation>
    </message>
    <message id="agent_info_ai_brain_tip">
        <source>Higher model tiers consume more credits. Choosing the right model for your agent&apos;s purpose is key to cost optimization.</source>
        <translation>Higher model tiers consume more credits. Choosing the right model for your agent&apos;s purpose is key to cost optimization.</translation>
    </message>
    <message id="agent_info_ai_brain_what_it_does">
        <source>Select the AI model that powers the agent and configure its response style.</source>
        <translation>Select the AI model that powers the agent and configure its response style.</translation>
    </message>
    <message id="agent_info_best_usage_label">
        <source>BEST USAGE</source>
        <translation>BEST USAGE</translation>
    </message>
    <message id="agent_info_doc_retrieval_best_usage">
        <source>Connect only the documents the agent needs, so its answers stay focused.</source>
        <translation>Connect only the documents the agent needs, so its answers stay focused.</translation>
    </message>
    <message id="agent_info_doc_retrieval_tip">
        <source>A few well-chosen documents give more precise answers than a large, mixed set.</source>
        <translation>A few well-chosen documents give more precise answers than a large, mixed set.</translation>
    </message>
    <message id="agent_info_doc_retrieval_what_it_does">
        <source>Lets the agent search your documents and cite them in its answers.</source>
        <translation>Lets the agent search your documents and cite them in its answers.</translation>
    </message>
    <message id="agent_info_guardrails_best_usage">
        <source>Block the keywords and topics the agent must never discuss, and keep instruction protection on.</source>
        <translation>Block the keywords and topics the agent must never discuss, and keep instruction protection on.</translation>
    </message>
    <message id="agent_info_guardrails_tip">
        <source>Guardrails protect your brand and your data — set them before you share the agent.</source>
        <translation>Guardrails protect your brand and your data — set them before you share the agent.</translation>
    </message>
    <message id="agent_info_guardrails_what_it_does">
        <source>Sets the safety rules that every response of the agent must follow.</source>
        <translation>Sets the safety rules that every response of the agent must follow.</translation>
    </message>
    <message id="agent_info_identity_best_usage">
        <source>Write a clear name so users instantly understand the purpose.</source>
        <translation>Write a clear name so users instantly understand the purpose.</translation>
    </message>
    <message id="agent_info_identity_tip">
        <source>&quot;Customer Support Agent&quot; is immediately understood. &quot;Agent 1&quot; is not. A good name builds trust before the first message.</source>
        <translation>&quot;Customer Support Agent&quot; is immediately understood. &quot;Agent 1&quot; is not. A good name builds trust before the first message.</translation>
    </message>
    <message id="agent_info_identity_what_it_does">
        <source>The name and description are the first things teammates see when looking for the right agent.</source>
        <translation>The name and description are the first things teammates see when looking for the right agent.</translation>
    </message>
    <message id="agent_info_instructions_best_usage">
        <source>Be specific about role, tone, what to do, and what to avoid. Keep it brief and let Varnhold AI do the rest.</source>
        <translation>Be specific about role, tone, what to do, and what to avoid. Keep it brief and let Varnhold AI do the rest.</translation>
    </message>
    <message id="agent_info_instructions_tip">
        <source>A 10-sentence role definition can turn a generic AI into a domain expert. It&apos;s the most powerful setting here.</source>
        <translation>A 10-sentence role definition can turn a generic AI into a domain expert. It&apos;s the most powerful setting here.</translation>
    </message>
    <message id="agent_info_instructions_what_it_does">
        <source>This is the core setting that defines how the agent communicates — sent automatically before every conversation.</source>
        <translation>This is the core setting that defines how the agent communicates — sent automatically before every conversation.</translation>
    </message>
    <message id="agent_info_tools_best_usage">
        <source>Turn on only the tools that the agent&apos;s role needs.</source>
        <translation>Turn on only the tools that the agent&apos;s role needs.</translation>
    </message>
    <message id="agent_info_tools_tip">
        <source>Each enabled tool can add to the response time and the credits used.</source>
        <translation>Each enabled tool can add to the response time and the credits used.</translation>
    </message>
    <message id="agent_info_tools_what_it_does">
        <source>Gives the agent extra abilities such as web search, data analysis and canvas creation.</source>
        <translation>Gives the agent extra abilities such as web search, data analysis and canvas creation.</translation>
    </message>
    <message id="agent_info_user_intel_best_usage">
        <source>Turn it on for agents that people use again and again.</source>
        <translation>Turn it on for agents that people use again and again.</translation>
    </message>
    <message id="agent_info_user_intel_tip">
        <source>The more often a user talks to the agent, the better it knows what they need.</source>
        <translation>The more often a user talks to the agent, the better it knows what they need.</translation>
    </message>
    <message id="agent_info_user_intel_what_it_does">
        <source>Lets the agent remember users and tailor its responses over time.</source>
        <translation>Lets the agent remember users and tailor its responses over time.</translation>
    </message>
    <message id="agent_info_what_it_does_label">
        <source>WHAT IT DOES</source>
        <translation>WHAT IT DOES</translation>
    </message>
    <message id="agent_item_new_agent">
        <source>New Agent</source>
        <translation>New Agent</translation>
    </message>
    <message id="agent_item_no_description">
        <source>No description provided</source>
        <translation>No description provided</translation>
    </message>
    <message id="agent_item_tools">
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message id="agent_length_long">
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message id="agent_length_long_desc">
        <source>Detailed, in-depth responses</source>
        <translation>Detailed, in-depth responses</translation>
    </message>
    <message id="agent_length_short">
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message id="agent_length_short_desc">
        <source>Brief, to-the-point responses</source>
        <translation>Brief, to-the-point responses</translation>
    </message>
    <message id="agent_length_standard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="agent_length_standard_desc">
        <source>Balanced responses for most tasks</source>
        <translation>Balanced responses for most tasks</translation>
    </message>
    <message id="agent_model_collapse">
        <source>Show less</source>
        <translation>Show less</translation>
    </message>
    <message id="agent_model_show_more">
        <source>More models (%1)</source>
        <extracomment>%1: the only caller passes 3</extracomment>
        <translation>More models (%1)</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_options_menu_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="agent_options_menu_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="agent_page_count">
        <source>%1 agents</source>
        <extracomment>%1: total number of agents</extracomment>
        <translation>%1 agents</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_page_empty_no_agents">
        <source>No agents yet</source>
        <translation>No agents yet</translation>
    </message>
    <message id="agent_page_empty_no_results">
        <source>No agents found</source>
        <translation>No agents found</translation>
    </message>
    <message id="agent_page_search_placeholder">
        <source>Search agents...</source>
        <translation>Search agents...</translation>
    </message>
    <message id="agent_page_subtitle">
        <source>Build and configure AI agents to automate tasks for your workspace.</source>
        <translation>Build and configure AI agents to automate tasks for your workspace.</translation>
    </message>
    <message id="agent_reasoning_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="agent_reasoning_in_progress">
        <source>Reasoning…</source>
        <translation>Reasoning…</translation>
    </message>
    <message id="agent_reasoning_label">
        <source>Reasoning</source>
        <translation>Reasoning</translation>
    </message>
    <message id="agent_reasoning_steps">
        <source>Reasoned through %1 steps</source>
        <extracomment>%1: number of reasoning steps</extracomment>
        <translation>Reasoned through %1 steps</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_section_custom">
        <source>Custom Agents</source>
        <translation>Custom Agents</translation>
    </message>
    <message id="agent_section_custom_empty">
        <source>No custom agents yet</source>
        <translation>No custom agents yet</translation>
    </message>
    <message id="agent_section_varnhold">
        <source>Varnhold Agent</source>
        <translation>Varnhold Agent</translation>
    </message>
    <message id="agent_selection_recommended">
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message id="agent_selector_create_new">
        <source>Create new agent</source>
        <translation>Create new agent</translation>
    </message>
    <message id="agent_share_access_label">
        <source>Access scope</source>
        <translation>Access scope</translation>
    </message>
    <message id="agent_share_copy_link">
        <source>Copy link</source>
        <translation>Copy link</translation>
    </message>
    <message id="agent_share_error_duplicate">
        <source>This member has already been added</source>
        <translation>This member has already been added</translation>
    </message>
    <message id="agent_share_link_revoked">
        <source>Share link revoked</source>
        <translation>Share link revoked</translation>
    </message>
    <message id="agent_share_member_added">
        <source>Member added successfully</source>
        <translation>Member added successfully</translation>
    </message>
    <message id="agent_share_member_removed">
        <source>Member removed successfully</source>
        <translation>Member removed successfully</translation>
    </message>
    <message id="agent_share_member_role_updated">
        <source>Member role updated successfully</source>
        <translation>Member role updated successfully</translation>
    </message>
    <message id="agent_share_members_empty">
        <source>No shared members</source>
        <translation>No shared members</translation>
    </message>
    <message id="agent_share_members_title">
        <source>Shared members</source>
        <translation>Shared members</translation>
    </message>
    <message id="agent_share_restricted">
        <source>Only invited members</source>
        <translation>Only invited members</translation>
    </message>
    <message id="agent_share_revoke_link">
        <source>Revoke link</source>
        <translation>Revoke link</translation>
    </message>
    <message id="agent_share_role_change_failed">
        <source>Failed to change the role</source>
        <translation>Failed to change the role</translation>
    </message>
    <message id="agent_share_role_update_failed">
        <source>Cannot assign member as Editor</source>
        <translation>Cannot assign member as Editor</translation>
    </message>
    <message id="agent_share_search_hint">
        <source>Search members...</source>
        <translation>Search members...</translation>
    </message>
    <message id="agent_share_settings_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="agent_share_settings_title">
        <source>Share settings</source>
        <translation>Share settings</translation>
    </message>
    <message id="agent_status_active">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="agent_status_inactive">
        <source>Inactive</source>
        <translation>Inactive</translation>
    </message>
    <message id="agent_style_balanced">
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message id="agent_style_balanced_desc">
        <source>Ideal for most workplace assistants</source>
        <translation>Ideal for most workplace assistants</translation>
    </message>
    <message id="agent_style_balanced_tags">
        <source>General Q&amp;A · Summaries · Drafting</source>
        <translation>General Q&amp;A · Summaries · Drafting</translation>
    </message>
    <message id="agent_style_balanced_token_hint">
        <source>~4K tokens · ~14,000 chars</source>
        <translation>~4K tokens · ~14,000 chars</translation>
    </message>
    <message id="agent_style_creative">
        <source>Creative</source>
        <translation>Creative</translation>
    </message>
    <message id="agent_style_creative_desc">
        <source>Brainstorming, content creation, writing</source>
        <translation>Brainstorming, content creation, writing</translation>
    </message>
    <message id="agent_style_creative_tags">
        <source>Brainstorming · Content · Writing</source>
        <translation>Brainstorming · Content · Writing</translation>
    </message>
    <message id="agent_style_creative_token_hint">
        <source>~16K tokens · ~56,000 chars</source>
        <translation>~16K tokens · ~56,000 chars</translation>
    </message>
    <message id="agent_style_precise">
        <source>Precise</source>
        <translation>Precise</translation>
    </message>
    <message id="agent_style_precise_desc">
        <source>Factual Q&amp;A, data extraction, compliance</source>
        <translation>Factual Q&amp;A, data extraction, compliance</translation>
    </message>
    <message id="agent_style_precise_tags">
        <source>Q&amp;A · Data extraction · Compliance</source>
        <translation>Q&amp;A · Data extraction · Compliance</translation>
    </message>
    <message id="agent_style_precise_token_hint">
        <source>~2K tokens · ~7,000 chars</source>
        <translation>~2K tokens · ~7,000 chars</translation>
    </message>
    <message id="agent_tool_code_complete">
        <source>Code complete</source>
        <translation>Code complete</translation>
    </message>
    <message id="agent_tool_data_analyzed">
        <source>Data analyzed</source>
        <translation>Data analyzed</translation>
    </message>
    <message id="agent_tool_found_results">
        <source>Found %1 results</source>
        <extracomment>%1: number of web search results</extracomment>
        <translation>Found %1 results</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_tool_found_sources">
        <source>Found %1 sources</source>
        <extracomment>%1: number of source files found</extracomment>
        <translation>Found %1 sources</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="agent_tool_running_sandbox">
        <source>Running sandbox...</source>
        <translation>Running sandbox...</translation>
    </message>
    <message id="agent_tool_search_complete">
        <source>Search complete</source>
        <translation>Search complete</translation>
    </message>
    <message id="agent_tool_searched_knowledge_base">
        <source>Searched knowledge base</source>
        <translation>Searched knowledge base</translation>
    </message>
    <message id="agent_tool_searching_knowledge_base">
        <source>Searching knowledge base...</source>
        <translation>Searching knowledge base...</translation>
    </message>
    <message id="agent_tool_used_skill_reader">
        <source>Used skill reader</source>
        <translation>Used skill reader</translation>
    </message>
    <message id="analytics_top_activity">
        <source>Top activity</source>
        <translation>Top activity</translation>
    </message>
    <message id="analytics_top_user">
        <source>Top user</source>
        <translation>Top user</translation>
    </message>
    <message id="analyze_action">
        <source>Analyze</source>
        <translation>Analyze</translation>
    </message>
    <message id="analyze_approve_body">
        <source>For every group, the suggested file is kept and the redundant copies are moved to trash. You can restore them from trash later.</source>
        <translation>For every group, the suggested file is kept and the redundant copies are moved to trash. You can restore them from trash later.</translation>
    </message>
    <message id="analyze_approve_confirm">
        <source>Approve all</source>
        <translation>Approve all</translation>
    </message>
    <message id="analyze_approve_exact_only">
        <source>Only 100% identical groups</source>
        <translation>Only 100% identical groups</translation>
    </message>
    <message id="analyze_approve_failed">
        <source>Failed to approve suggestions</source>
        <translation>Failed to approve suggestions</translation>
    </message>
    <message id="analyze_approve_none_exact">
        <source>No 100% identical groups are open — uncheck the option below to approve the remaining types</source>
        <translation>No 100% identical groups are open — uncheck the option below to approve the remaining types</translation>
    </message>
    <message id="analyze_approve_subtitle">
        <source>%1 group(s) will be resolved</source>
        <extracomment>%1: number of groups the approval will resolve</extracomment>
        <translation>%1 group(s) will be resolved</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_approve_success">
        <source>%1 group(s) resolved, %2 file(s) moved to trash</source>
        <extracomment>%1 groups resolved; %2 files moved to trash (from the server answer)</extracomment>
        <translation>%1 group(s) resolved, %2 file(s) moved to trash</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="analyze_approve_title">
        <source>Approve all suggestions?</source>
        <translation>Approve all suggestions?</translation>
    </message>
    <message id="analyze_approve_zero_risk">
        <source>Zero risk — recommended</source>
        <translation>Zero risk — recommended</translation>
    </message>
    <message id="analyze_button_tooltip">
        <source>Analyze your entire drive or one folder (with its subfolders) for duplicate and multi-version files before AI processing</source>
        <translation>Analyze your entire drive or one folder (with its subfolders) for duplicate and multi-version files before AI processing</translation>
    </message>
    <message id="analyze_card_dismiss_button">
        <source>Dismiss — not duplicates</source>
        <translation>Dismiss — not duplicates</translation>
    </message>
    <message id="analyze_card_emptied_dismissed_body">
        <source>You marked this group as not duplicates. Every file in it has since been deleted, so there&apos;s nothing left to review.</source>
        <translation>You marked this group as not duplicates. Every file in it has since been deleted, so there&apos;s nothing left to review.</translation>
    </message>
    <message id="analyze_card_emptied_dismissed_pill">
        <source>No longer applicable</source>
        <translation>No longer applicable</translation>
    </message>
    <message id="analyze_card_emptied_dismissed_title">
        <source>No longer applicable</source>
        <translation>No longer applicable</translation>
    </message>
    <message id="analyze_card_emptied_resolved_body">
        <source>Resolved — every file in this group has since been deleted from Varnhold.</source>
        <translation>Resolved — every file in this group has since been deleted from Varnhold.</translation>
    </message>
    <message id="analyze_card_emptied_resolved_pill">
        <source>Resolved · fully cleared</source>
        <translation>Resolved · fully cleared</translation>
    </message>
    <message id="analyze_card_emptied_resolved_title">
        <source>Nothing left to show</source>
        <translation>Nothing left to show</translation>
    </message>
    <message id="analyze_card_files_count">
        <source>%1 files</source>
        <extracomment>%1: number of files in the group</extracomment>
        <translation>%1 files</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_partial_stale_note">
        <source>Some files that were part of this group have since been removed from Varnhold.</source>
        <translation>Some files that were part of this group have since been removed from Varnhold.</translation>
    </message>
    <message id="analyze_card_pill_dismissed">
        <source>Dismissed — not duplicates</source>
        <translation>Dismissed — not duplicates</translation>
    </message>
    <message id="analyze_card_pill_resolved">
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message id="analyze_card_pill_superseded">
        <source>Superseded by a newer scan</source>
        <translation>Superseded by a newer scan</translation>
    </message>
    <message id="analyze_card_resolve_button">
        <source>Keep selected, move %1 to trash</source>
        <extracomment>%1: number of files that will be moved to trash</extracomment>
        <translation>Keep selected, move %1 to trash</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_resolve_keep_trash">
        <source>Keep %1, move %2 to trash</source>
        <extracomment>%1 files kept; %2 files moved to trash</extracomment>
        <translation>Keep %1, move %2 to trash</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="analyze_card_show_more_files">
        <source>Show %1 more files</source>
        <extracomment>%1: number of files not yet shown</extracomment>
        <translation>Show %1 more files</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_truncated_note">
        <source>+%1 more duplicate files detected — they are flagged and will appear after this group is resolved and the drive is re-analyzed</source>
        <extracomment>%1: number of duplicate files left out of the group</extracomment>
        <translation>+%1 more duplicate files detected — they are flagged and will appear after this group is resolved and the drive is re-analyzed</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_card_wasted">
        <source>%1 wasted</source>
        <extracomment>%1: wasted size, formatted as a file size</extracomment>
        <translation>%1 wasted</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="analyze_folder_action_label">
        <source>Analyze folder</source>
        <translation>Analyze folder</translation>
    </message>
    <message id="analyze_folder_action_tooltip">
        <source>Analyze this folder for duplicates (includes subfolders)</source>
        <translation>Analyze this folder for duplicates (includes subfolders)</translation>
    </message>
    <message id="analyze_kind_exact_description">
        <source>These files share the same content hash — their content is byte-for-byte identical.</source>
        <translation>These files share the same content hash — their content is byte-for-byte identical.</translation>
    </message>
    <message id="analyze_kind_exact_label">
        <source>100% identical</source>
        <translation>100% identical</translation>
    </message>
    <message id="analyze_kind_format_description">
        <source>Same document name in different file formats — likely the same content exported twice. You can keep more than one file from this group.</source>
        <translation>Same document name in different file formats — likely the same content exported twice. You can keep more than one file from this group.</translation>
    </message>
    <message id="analyze_kind_format_label">
        <source>Same name · different format</source>
        <translation>Same name · different format</translation>
    </message>
    <message id="analyze_kind_verifying_description">
        <source>We&apos;re still confirming one of these files isn&apos;t a byte-for-byte duplicate of another. This will update automatically in a few seconds — no action needed.</source>
        <translation>We&apos;re still confirming one of these files isn&apos;t a byte-for-byte duplicate of another. This will update automatically in a few seconds — no action needed.</translation>
    </message>
    <message id="analyze_kind_verifying_label">
        <source>Verifying…</source>
        <translation>Verifying…</translation>
    </message>
    <message id="analyze_kind_version_description">
        <source>File names suggest multiple versions of the same document (v1, v2, final, copy…). You can keep more than one file from this group.</source>
        <translation>File names suggest multiple versions of the same document (v1, v2, final, copy…). You can keep more than one file from this group.</translation>
    </message>
    <message id="analyze_kind_version_label">
        <source>Likely versions</source>
        <translation>Likely versions</translation>
    </message>
    <message id="analyze_menu_badge_semantics">
        <source>Menu, %1 duplicate groups need review</source>
        <extracomment>%1: number of groups that need review</extracomment>
        <translation>Menu, %1 duplicate groups need review</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_needs_review_badge">
        <source>Needs review</source>
        <translation>Needs review</translation>
    </message>
    <message id="analyze_needs_review_tooltip">
        <source>This file may duplicate other files — open the review screen to resolve</source>
        <translation>This file may duplicate other files — open the review screen to resolve</translation>
    </message>
    <message id="analyze_report_all_resolved">
        <source>All groups resolved</source>
        <translation>All groups resolved</translation>
    </message>
    <message id="analyze_report_all_resolved_body">
        <source>Redundant copies were moved to trash. You can restore them from Trash.</source>
        <translation>Redundant copies were moved to trash. You can restore them from Trash.</translation>
    </message>
    <message id="analyze_report_approve_all">
        <source>Approve all suggestions</source>
        <translation>Approve all suggestions</translation>
    </message>
    <message id="analyze_report_capped">
        <source>Large folder — only the first %1 files were scanned.</source>
        <extracomment>%1: number of files scanned</extracomment>
        <translation>Large folder — only the first %1 files were scanned.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_clean">
        <source>Your dataset is clean and ready for AI processing.</source>
        <translation>Your dataset is clean and ready for AI processing.</translation>
    </message>
    <message id="analyze_report_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="analyze_report_continue_building">
        <source>Continue building AI knowledge anyway</source>
        <translation>Continue building AI knowledge anyway</translation>
    </message>
    <message id="analyze_report_drive_banner">
        <source>Duplicate content hurts answer quality and costs extra storage. Resolve these groups in the review screen — nothing is deleted automatically.</source>
        <translation>Duplicate content hurts answer quality and costs extra storage. Resolve these groups in the review screen — nothing is deleted automatically.</translation>
    </message>
    <message id="analyze_report_drive_hint_mobile">
        <source>Review these groups — nothing is deleted automatically.</source>
        <translation>Review these groups — nothing is deleted automatically.</translation>
    </message>
    <message id="analyze_report_duplicate_groups">
        <source>Duplicate groups</source>
        <translation>Duplicate groups</translation>
    </message>
    <message id="analyze_report_duplicate_groups_tip">
        <source>Sets of files detected as exact duplicates or likely versions of each other.</source>
        <translation>Sets of files detected as exact duplicates or likely versions of each other.</translation>
    </message>
    <message id="analyze_report_error">
        <source>Unable to analyze this folder. Please try again.</source>
        <translation>Unable to analyze this folder. Please try again.</translation>
    </message>
    <message id="analyze_report_error_detail">
        <source>Unable to analyze (HTTP %1): %2</source>
        <extracomment>%1 HTTP status code; %2 error message, empty text when absent</extracomment>
        <translation>Unable to analyze (HTTP %1): %2</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="analyze_report_error_offline">
        <source>Check your connection and try again.</source>
        <translation>Check your connection and try again.</translation>
    </message>
    <message id="analyze_report_error_title_mobile">
        <source>Couldn&apos;t complete the scan</source>
        <translation>Couldn&apos;t complete the scan</translation>
    </message>
    <message id="analyze_report_files_scanned">
        <source>Files scanned</source>
        <translation>Files scanned</translation>
    </message>
    <message id="analyze_report_files_scanned_line">
        <source>%1 files scanned</source>
        <extracomment>%1: total number of files scanned</extracomment>
        <translation>%1 files scanned</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_files_scanned_tip">
        <source>Total documents included in this scan (folder scans include all subfolders).</source>
        <translation>Total documents included in this scan (folder scans include all subfolders).</translation>
    </message>
    <message id="analyze_report_folder_banner">
        <source>Duplicate content hurts answer quality: identical chunks crowd out diverse context when the AI retrieves its top results, and every copy costs extra storage and indexing tokens. Review the groups below — nothing is deleted automatically.</source>
        <translation>Duplicate content hurts answer quality: identical chunks crowd out diverse context when the AI retrieves its top results, and every copy costs extra storage and indexing tokens. Review the groups below — nothing is deleted automatically.</translation>
    </message>
    <message id="analyze_report_folder_scan_note">
        <source>These groups are specific to this scan and won&apos;t be reflected in your sidebar Duplicate Review count.</source>
        <translation>These groups are specific to this scan and won&apos;t be reflected in your sidebar Duplicate Review count.</translation>
    </message>
    <message id="analyze_report_folder_ttl">
        <source>Resolve these groups soon — unresolved results are automatically cleared after %1 days.</source>
        <extracomment>%1: the only caller passes 7</extracomment>
        <translation>Resolve these groups soon — unresolved results are automatically cleared after %1 days.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_no_auto_delete">
        <source>Nothing is deleted automatically.</source>
        <translation>Nothing is deleted automatically.</translation>
    </message>
    <message id="analyze_report_no_dup">
        <source>No duplicates found</source>
        <translation>No duplicates found</translation>
    </message>
    <message id="analyze_report_no_dup_focus">
        <source>No duplicates among your new uploads</source>
        <translation>No duplicates among your new uploads</translation>
    </message>
    <message id="analyze_report_redundant_files">
        <source>Redundant files</source>
        <translation>Redundant files</translation>
    </message>
    <message id="analyze_report_redundant_files_tip">
        <source>Files that would be trashed if you kept just one file per group — every group counts all but its keeper.</source>
        <translation>Files that would be trashed if you kept just one file per group — every group counts all but its keeper.</translation>
    </message>
    <message id="analyze_report_review_duplicates">
        <source>Review duplicates</source>
        <translation>Review duplicates</translation>
    </message>
    <message id="analyze_report_scan_only_mobile">
        <source>Not counted in Duplicate review.</source>
        <translation>Not counted in Duplicate review.</translation>
    </message>
    <message id="analyze_report_scan_only_note">
        <source>Scoped to this scan only — not included in your sidebar Duplicate Review count.</source>
        <translation>Scoped to this scan only — not included in your sidebar Duplicate Review count.</translation>
    </message>
    <message id="analyze_report_scanning">
        <source>Scanning your documents…</source>
        <translation>Scanning your documents…</translation>
    </message>
    <message id="analyze_report_scope_folder">
        <source>%1 · includes subfolders</source>
        <extracomment>%1: name of the scanned folder</extracomment>
        <translation>%1 · includes subfolders</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="analyze_report_scope_folder_generic">
        <source>This folder · includes subfolders</source>
        <translation>This folder · includes subfolders</translation>
    </message>
    <message id="analyze_report_scope_folder_suffix">
        <source> · includes subfolders</source>
        <translation> · includes subfolders</translation>
    </message>
    <message id="analyze_report_still_scanning">
        <source>Large folders can take a few minutes.</source>
        <translation>Large folders can take a few minutes.</translation>
    </message>
    <message id="analyze_report_subtitle">
        <source>Duplicate and multi-version files detected before parsing — review and clean manually.</source>
        <translation>Duplicate and multi-version files detected before parsing — review and clean manually.</translation>
    </message>
    <message id="analyze_report_subtitle_focus">
        <source>Your new uploads were checked against this folder — review possible duplicates.</source>
        <translation>Your new uploads were checked against this folder — review possible duplicates.</translation>
    </message>
    <message id="analyze_report_title">
        <source>Dataset analysis report</source>
        <translation>Dataset analysis report</translation>
    </message>
    <message id="analyze_report_ttl_mobile">
        <source>Unresolved results are cleared after %1 days.</source>
        <extracomment>%1: the only caller passes 7</extracomment>
        <translation>Unresolved results are cleared after %1 days.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_report_wasted_storage">
        <source>Wasted storage</source>
        <translation>Wasted storage</translation>
    </message>
    <message id="analyze_report_wasted_storage_tip">
        <source>Combined size of the redundant files above — storage you would reclaim by resolving these groups.</source>
        <translation>Combined size of the redundant files above — storage you would reclaim by resolving these groups.</translation>
    </message>
    <message id="analyze_review_all_types">
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message id="analyze_review_confirm_cta">
        <source>Move %1 to trash</source>
        <extracomment>%1: number of files to move to trash</extracomment>
        <translation>Move %1 to trash</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_confirm_keeping">
        <source>Keeping</source>
        <translation>Keeping</translation>
    </message>
    <message id="analyze_review_confirm_more">
        <source>+%1 more</source>
        <extracomment>%1: number of further files not listed</extracomment>
        <translation>+%1 more</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_confirm_restore">
        <source>You can restore them from trash later.</source>
        <translation>You can restore them from trash later.</translation>
    </message>
    <message id="analyze_review_confirm_title">
        <source>Move %1 files to trash?</source>
        <extracomment>%1: number of files to move to trash</extracomment>
        <translation>Move %1 files to trash?</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_confirm_trashing">
        <source>Moving to trash</source>
        <translation>Moving to trash</translation>
    </message>
    <message id="analyze_review_empty_open_body">
        <source>Your drive is clean. New uploads are checked automatically for exact duplicates.</source>
        <translation>Your drive is clean. New uploads are checked automatically for exact duplicates.</translation>
    </message>
    <message id="analyze_review_empty_open_title">
        <source>Nothing needs review</source>
        <translation>Nothing needs review</translation>
    </message>
    <message id="analyze_review_empty_other_body">
        <source>Groups you handle will appear in this tab.</source>
        <translation>Groups you handle will appear in this tab.</translation>
    </message>
    <message id="analyze_review_empty_other_title">
        <source>No groups here</source>
        <translation>No groups here</translation>
    </message>
    <message id="analyze_review_empty_type_body">
        <source>%1 group(s) of other types still need review</source>
        <extracomment>%1: number of open groups of other kinds</extracomment>
        <translation>%1 group(s) of other types still need review</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_empty_type_title">
        <source>No groups of this type left</source>
        <translation>No groups of this type left</translation>
    </message>
    <message id="analyze_review_error_title">
        <source>Couldn&apos;t load duplicate groups</source>
        <translation>Couldn&apos;t load duplicate groups</translation>
    </message>
    <message id="analyze_review_groups_to_review">
        <source>Groups to review</source>
        <translation>Groups to review</translation>
    </message>
    <message id="analyze_review_groups_to_review_tip">
        <source>Duplicate groups still waiting for a decision — resolve or dismiss each one.</source>
        <translation>Duplicate groups still waiting for a decision — resolve or dismiss each one.</translation>
    </message>
    <message id="analyze_review_kind_info_a11y">
        <source>Show what this group type means</source>
        <translation>Show what this group type means</translation>
    </message>
    <message id="analyze_review_redundant_files">
        <source>Redundant files</source>
        <translation>Redundant files</translation>
    </message>
    <message id="analyze_review_redundant_files_tip">
        <source>Files that would be trashed if you kept just one file per open group — every group counts all but its keeper.</source>
        <translation>Files that would be trashed if you kept just one file per open group — every group counts all but its keeper.</translation>
    </message>
    <message id="analyze_review_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="analyze_review_refresh_failed">
        <source>Couldn&apos;t refresh — showing the last result</source>
        <translation>Couldn&apos;t refresh — showing the last result</translation>
    </message>
    <message id="analyze_review_resolved">
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message id="analyze_review_resolved_tip">
        <source>Groups you already handled — the redundant copies were moved to trash, or the group was dismissed as not duplicates.</source>
        <translation>Groups you already handled — the redundant copies were moved to trash, or the group was dismissed as not duplicates.</translation>
    </message>
    <message id="analyze_review_row_semantics">
        <source>%1 duplicate groups need review</source>
        <extracomment>%1: number of groups that need review</extracomment>
        <translation>%1 duplicate groups need review</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_review_subtitle">
        <source>Duplicate groups found across your drive. Resolve each group — or dismiss it if the files are not duplicates.</source>
        <translation>Duplicate groups found across your drive. Resolve each group — or dismiss it if the files are not duplicates.</translation>
    </message>
    <message id="analyze_review_summary_detail">
        <source>%1 redundant · %2 wasted · %3 resolved</source>
        <extracomment>%1 redundant files, %2 wasted size, %3 resolved groups, each already formatted; &quot;—&quot; stands for a missing figure</extracomment>
        <translation>%1 redundant · %2 wasted · %3 resolved</translation>
        <extra-kestrum-args>text text text</extra-kestrum-args>
    </message>
    <message id="analyze_review_summary_open_line">
        <source>%1 groups to review</source>
        <extracomment>%1: number of open groups, formatted; &quot;—&quot; when missing</extracomment>
        <translation>%1 groups to review</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="analyze_review_tab_dismissed">
        <source>Dismissed</source>
        <translation>Dismissed</translation>
    </message>
    <message id="analyze_review_tab_needs_review">
        <source>Needs review</source>
        <translation>Needs review</translation>
    </message>
    <message id="analyze_review_tab_resolved">
        <source>Resolved</source>
        <translation>Resolved</translation>
    </message>
    <message id="analyze_review_title">
        <source>Data health — duplicate review</source>
        <translation>Data health — duplicate review</translation>
    </message>
    <message id="analyze_review_title_short">
        <source>Duplicate review</source>
        <translation>Duplicate review</translation>
    </message>
    <message id="analyze_review_view_all_types">
        <source>View all types</source>
        <translation>View all types</translation>
    </message>
    <message id="analyze_review_wasted_storage">
        <source>Wasted storage</source>
        <translation>Wasted storage</translation>
    </message>
    <message id="analyze_row_fate_keep">
        <source>Keep</source>
        <translation>Keep</translation>
    </message>
    <message id="analyze_row_fate_trash">
        <source>Trash</source>
        <translation>Trash</translation>
    </message>
    <message id="analyze_row_just_uploaded">
        <source>Just uploaded</source>
        <translation>Just uploaded</translation>
    </message>
    <message id="analyze_row_keep_aria">
        <source>Keep this file</source>
        <translation>Keep this file</translation>
    </message>
    <message id="analyze_row_keep_min_one">
        <source>Keep at least one file</source>
        <translation>Keep at least one file</translation>
    </message>
    <message id="analyze_row_suggested_keep">
        <source>Suggested keep</source>
        <translation>Suggested keep</translation>
    </message>
    <message id="analyze_row_updated">
        <source>updated %1</source>
        <extracomment>%1: the file&apos;s update time, formatted</extracomment>
        <translation>updated %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_row_verifying_tip">
        <source>Confirming this file isn&apos;t an exact duplicate of another — updates automatically in a few seconds.</source>
        <translation>Confirming this file isn&apos;t an exact duplicate of another — updates automatically in a few seconds.</translation>
    </message>
    <message id="analyze_scope_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="analyze_scope_current_folder_title">
        <source>This folder</source>
        <translation>This folder</translation>
    </message>
    <message id="analyze_scope_dialog_title">
        <source>Analyze dataset</source>
        <translation>Analyze dataset</translation>
    </message>
    <message id="analyze_scope_drive_description">
        <source>Scan every folder and file in your drive</source>
        <translation>Scan every folder and file in your drive</translation>
    </message>
    <message id="analyze_scope_drive_title">
        <source>Entire Drive</source>
        <translation>Entire Drive</translation>
    </message>
    <message id="analyze_scope_folder_description">
        <source>Scan one folder and all of its subfolders</source>
        <translation>Scan one folder and all of its subfolders</translation>
    </message>
    <message id="analyze_scope_folder_title">
        <source>A specific folder</source>
        <translation>A specific folder</translation>
    </message>
    <message id="analyze_scope_folders_capped">
        <source>Showing the first %1 folders</source>
        <extracomment>%1: the only caller passes 200</extracomment>
        <translation>Showing the first %1 folders</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_scope_folders_error_body">
        <source>Check your connection and try again.</source>
        <translation>Check your connection and try again.</translation>
    </message>
    <message id="analyze_scope_folders_error_title">
        <source>Couldn&apos;t load folders</source>
        <translation>Couldn&apos;t load folders</translation>
    </message>
    <message id="analyze_scope_hint_current_folder">
        <source>Will analyze the folder you are viewing (includes subfolders)</source>
        <translation>Will analyze the folder you are viewing (includes subfolders)</translation>
    </message>
    <message id="analyze_scope_hint_drive">
        <source>Will analyze your entire drive</source>
        <translation>Will analyze your entire drive</translation>
    </message>
    <message id="analyze_scope_hint_select">
        <source>Select a folder to analyze</source>
        <translation>Select a folder to analyze</translation>
    </message>
    <message id="analyze_scope_hint_selected">
        <source>Will analyze: %1 (includes subfolders)</source>
        <extracomment>%1: name of the chosen folder</extracomment>
        <translation>Will analyze: %1 (includes subfolders)</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_scope_loading_folders">
        <source>Loading folders…</source>
        <translation>Loading folders…</translation>
    </message>
    <message id="analyze_scope_my_drive">
        <source>My Drive</source>
        <translation>My Drive</translation>
    </message>
    <message id="analyze_scope_no_folders_body">
        <source>Create a folder first, or analyze your entire drive.</source>
        <translation>Create a folder first, or analyze your entire drive.</translation>
    </message>
    <message id="analyze_scope_no_folders_title">
        <source>No folders yet</source>
        <translation>No folders yet</translation>
    </message>
    <message id="analyze_scope_no_subfolders">
        <source>No subfolders here</source>
        <translation>No subfolders here</translation>
    </message>
    <message id="analyze_scope_no_subfolders_hint">
        <source>You can still analyze this folder.</source>
        <translation>You can still analyze this folder.</translation>
    </message>
    <message id="analyze_scope_open_folder">
        <source>Open folder %1</source>
        <extracomment>%1: name of the folder</extracomment>
        <translation>Open folder %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_scope_pick_cta">
        <source>Select this folder</source>
        <translation>Select this folder</translation>
    </message>
    <message id="analyze_scope_pick_root_hint">
        <source>Open a folder to select it</source>
        <translation>Open a folder to select it</translation>
    </message>
    <message id="analyze_scope_select_folder">
        <source>Select folder %1</source>
        <extracomment>%1: name of the folder</extracomment>
        <translation>Select folder %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="analyze_scope_subtitle">
        <source>Find duplicate and multi-version files before AI processing.</source>
        <translation>Find duplicate and multi-version files before AI processing.</translation>
    </message>
    <message id="analyze_scope_up_one_level">
        <source>Up one level</source>
        <translation>Up one level</translation>
    </message>
    <message id="analyze_sidebar_review_label">
        <source>Duplicate review</source>
        <translation>Duplicate review</translation>
    </message>
    <message id="analyze_toast_conflict">
        <source>Someone already handled this group — refreshing</source>
        <translation>Someone already handled this group — refreshing</translation>
    </message>
    <message id="analyze_toast_dismissed">
        <source>Group dismissed — nothing deleted, it will not be flagged again</source>
        <translation>Group dismissed — nothing deleted, it will not be flagged again</translation>
    </message>
    <message id="analyze_toast_resolve_failed">
        <source>Failed to resolve this group</source>
        <translation>Failed to resolve this group</translation>
    </message>
    <message id="analyze_toast_resolved">
        <source>Group resolved — %1 file(s) moved to trash</source>
        <extracomment>%1: number of files moved to trash (from the server answer)</extracomment>
        <translation>Group resolved — %1 file(s) moved to trash</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_upload_check_build_anyway">
        <source>Build anyway</source>
        <translation>Build anyway</translation>
    </message>
    <message id="analyze_upload_check_checking">
        <source>Checking new uploads for duplicates…</source>
        <translation>Checking new uploads for duplicates…</translation>
    </message>
    <message id="analyze_upload_check_dismiss">
        <source>Dismiss</source>
        <translation>Dismiss</translation>
    </message>
    <message id="analyze_upload_check_found">
        <source>%1 new upload(s) may already exist</source>
        <extracomment>%1: number of new uploads that may be duplicates</extracomment>
        <translation>%1 new upload(s) may already exist</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_upload_check_more_files">
        <source>%1 more from this upload</source>
        <extracomment>%1: number of further files of the upload</extracomment>
        <translation>%1 more from this upload</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="analyze_upload_check_none">
        <source>No duplicates in your new uploads</source>
        <translation>No duplicates in your new uploads</translation>
    </message>
    <message id="analyze_upload_check_review">
        <source>Review</source>
        <translation>Review</translation>
    </message>
    <message id="analyze_upload_check_review_hint">
        <source>Review them before building AI knowledge.</source>
        <translation>Review them before building AI knowledge.</translation>
    </message>
    <message id="answer_picture_click_to_load">
        <source>Click to load the picture</source>
        <translation>Click to load the picture</translation>
    </message>
    <message id="answer_picture_from">
        <source>Picture from %1</source>
        <extracomment>%1 is the host name of the address the picture comes from, such as cdn.example.com.</extracomment>
        <translation>Picture from %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="answer_picture_load">
        <source>Load the picture from %1</source>
        <extracomment>%1 is the host name of the address the picture comes from.</extracomment>
        <translation>Load the picture from %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="answer_picture_not_secure">
        <source>Not loaded: the address is not secure</source>
        <translation>Not loaded: the address is not secure</translation>
    </message>
    <message id="audit_log_action_added_group_member">
        <source>Added Group Member</source>
        <translation>Added Group Member</translation>
    </message>
    <message id="audit_log_action_archived_document">
        <source>Archived Document</source>
        <translation>Archived Document</translation>
    </message>
    <message id="audit_log_action_assigned_role">
        <source>Assigned Role</source>
        <translation>Assigned Role</translation>
    </message>
    <message id="audit_log_action_cancelled_subscription">
        <source>Cancelled Subscription</source>
        <translation>Cancelled Subscription</translation>
    </message>
    <message id="audit_log_action_card_actions_count">
        <source>%1 actions</source>
        <translation>%1 actions</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="audit_log_action_card_details">
        <source>%1 actions · %2% of %3</source>
        <extracomment>%1 count of the action; %2 its share in per cent, without decimals; %3 label of the resource type</extracomment>
        <translation>%1 actions · %2% of %3</translation>
        <extra-kestrum-args>int text text</extra-kestrum-args>
    </message>
    <message id="audit_log_action_changed_org_owner">
        <source>Changed Org Owner</source>
        <translation>Changed Org Owner</translation>
    </message>
    <message id="audit_log_action_changed_user_status">
        <source>Changed User Status</source>
        <translation>Changed User Status</translation>
    </message>
    <message id="audit_log_action_connected_connector">
        <source>Connected Connector</source>
        <translation>Connected Connector</translation>
    </message>
    <message id="audit_log_action_connector_sync_failed">
        <source>Connector Sync Failed</source>
        <translation>Connector Sync Failed</translation>
    </message>
    <message id="audit_log_action_connector_sync_success">
        <source>Connector Sync Success</source>
        <translation>Connector Sync Success</translation>
    </message>
    <message id="audit_log_action_copied_document">
        <source>Copied Document</source>
        <translation>Copied Document</translation>
    </message>
    <message id="audit_log_action_created_chat_conversation">
        <source>Created Chat Conversation</source>
        <translation>Created Chat Conversation</translation>
    </message>
    <message id="audit_log_action_created_document_version">
        <source>Created Document Version</source>
        <translation>Created Document Version</translation>
    </message>
    <message id="audit_log_action_created_subscription">
        <source>Created Subscription</source>
        <translation>Created Subscription</translation>
    </message>
    <message id="audit_log_action_deleted_chat_conversation">
        <source>Deleted Chat Conversation</source>
        <translation>Deleted Chat Conversation</translation>
    </message>
    <message id="audit_log_action_deleted_chat_message">
        <source>Deleted Chat Message</source>
        <translation>Deleted Chat Message</translation>
    </message>
    <message id="audit_log_action_disconnected_connector">
        <source>Disconnected Connector</source>
        <translation>Disconnected Connector</translation>
    </message>
    <message id="audit_log_action_downloaded_document">
        <source>Downloaded Document</source>
        <translation>Downloaded Document</translation>
    </message>
    <message id="audit_log_action_granted_permission">
        <source>Granted Permission</source>
        <translation>Granted Permission</translation>
    </message>
    <message id="audit_log_action_invited_org_member">
        <source>Invited Org Member</source>
        <translation>Invited Org Member</translation>
    </message>
    <message id="audit_log_action_joined_org">
        <source>Joined Org</source>
        <translation>Joined Org</translation>
    </message>
    <message id="audit_log_action_listed_conversations">
        <source>Listed Conversations</source>
        <translation>Listed Conversations</translation>
    </message>
    <message id="audit_log_action_logged_in">
        <source>Logged In</source>
        <translation>Logged In</translation>
    </message>
    <message id="audit_log_action_logged_out">
        <source>Logged Out</source>
        <translation>Logged Out</translation>
    </message>
    <message id="audit_log_action_made_payment">
        <source>Made Payment</source>
        <translation>Made Payment</translation>
    </message>
    <message id="audit_log_action_payment_failed">
        <source>Payment Failed</source>
        <translation>Payment Failed</translation>
    </message>
    <message id="audit_log_action_payment_success">
        <source>Payment Success</source>
        <translation>Payment Success</translation>
    </message>
    <message id="audit_log_action_registered">
        <source>Registered</source>
        <translation>Registered</translation>
    </message>
    <message id="audit_log_action_removed_group_member">
        <source>Removed Group Member</source>
        <translation>Removed Group Member</translation>
    </message>
    <message id="audit_log_action_removed_org_member">
        <source>Removed Org Member</source>
        <translation>Removed Org Member</translation>
    </message>
    <message id="audit_log_action_restored_document">
        <source>Restored Document</source>
        <translation>Restored Document</translation>
    </message>
    <message id="audit_log_action_revoked_role">
        <source>Revoked Role</source>
        <translation>Revoked Role</translation>
    </message>
    <message id="audit_log_action_sent_chat_message">
        <source>Sent Chat Message</source>
        <translation>Sent Chat Message</translation>
    </message>
    <message id="audit_log_action_system_maintenance">
        <source>System Maintenance</source>
        <translation>System Maintenance</translation>
    </message>
    <message id="audit_log_action_updated_chat_conversation">
        <source>Updated Chat Conversation</source>
        <translation>Updated Chat Conversation</translation>
    </message>
    <message id="audit_log_action_updated_connector_settings">
        <source>Updated Connector Settings</source>
        <translation>Updated Connector Settings</translation>
    </message>
    <message id="audit_log_action_updated_org_settings">
        <source>Updated Org Settings</source>
        <translation>Updated Org Settings</translation>
    </message>
    <message id="audit_log_action_updated_subscription">
        <source>Updated Subscription</source>
        <translation>Updated Subscription</translation>
    </message>
    <message id="audit_log_action_updated_system_config">
        <source>Updated System Config</source>
        <translation>Updated System Config</translation>
    </message>
    <message id="audit_log_action_updated_tag_knowledge">
        <source>Updated Tag Knowledge</source>
        <translation>Updated Tag Knowledge</translation>
    </message>
    <message id="audit_log_action_updated_user_profile">
        <source>Updated User Profile</source>
        <translation>Updated User Profile</translation>
    </message>
    <message id="audit_log_action_verified_email">
        <source>Verified Email</source>
        <translation>Verified Email</translation>
    </message>
    <message id="audit_log_action_viewed_conversation">
        <source>Viewed Conversation</source>
        <translation>Viewed Conversation</translation>
    </message>
    <message id="audit_log_actions_count">
        <source>%1 actions</source>
        <extracomment>%1: number of actions, formatted with digit grouping</extracomment>
        <translation>%1 actions</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="audit_log_activity_empty_filter_hint">
        <source>Try adjusting your filters</source>
        <translation>Try adjusting your filters</translation>
    </message>
    <message id="audit_log_activity_empty_no_filter_hint">
        <source>Select a date range to view activities</source>
        <translation>Select a date range to view activities</translation>
    </message>
    <message id="audit_log_activity_empty_state_title">
        <source>No activities found</source>
        <translation>No activities found</translation>
    </message>
    <message id="audit_log_activity_error_load_failed">
        <source>Failed to load activities</source>
        <translation>Failed to load activities</translation>
    </message>
    <message id="audit_log_activity_item_no_details">
        <source>No details available</source>
        <translation>No details available</translation>
    </message>
    <message id="audit_log_activity_item_time_na">
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message id="audit_log_activity_item_unknown_user">
        <source>Unknown user</source>
        <translation>Unknown user</translation>
    </message>
    <message id="audit_log_activity_items_count">
        <source>%1 items</source>
        <translation>%1 items</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="audit_log_activity_recent_title">
        <source>Recent</source>
        <translation>Recent</translation>
    </message>
    <message id="audit_log_activity_search_hint">
        <source>Search by user, action, or details...</source>
        <translation>Search by user, action, or details...</translation>
    </message>
    <message id="audit_log_card_actions_summary">
        <source>%1 total actions · %2 action types</source>
        <extracomment>%1 total actions; %2 number of action types</extracomment>
        <translation>%1 total actions · %2 action types</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="audit_log_date_button_label">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="audit_log_date_last_30_days">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="audit_log_date_last_7_days">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="audit_log_date_picker_button_apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="audit_log_date_picker_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="audit_log_date_picker_button_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="audit_log_date_picker_button_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="audit_log_date_picker_label_custom_range">
        <source>Custom range</source>
        <translation>Custom range</translation>
    </message>
    <message id="audit_log_date_picker_label_from">
        <source>From</source>
        <translation>From</translation>
    </message>
    <message id="audit_log_date_picker_label_quick_select">
        <source>Quick select</source>
        <translation>Quick select</translation>
    </message>
    <message id="audit_log_date_picker_label_select_date">
        <source>Select Date</source>
        <translation>Select Date</translation>
    </message>
    <message id="audit_log_date_picker_label_to">
        <source>To</source>
        <translation>To</translation>
    </message>
    <message id="audit_log_date_picker_preset_last30">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="audit_log_date_picker_preset_last7">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="audit_log_date_picker_preset_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="audit_log_date_picker_preset_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="audit_log_date_picker_title">
        <source>Select date range</source>
        <translation>Select date range</translation>
    </message>
    <message id="audit_log_date_preset_custom_range">
        <source>Custom range</source>
        <translation>Custom range</translation>
    </message>
    <message id="audit_log_date_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="audit_log_date_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="audit_log_filter_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="audit_log_filter_all_resources">
        <source>All Resources</source>
        <translation>All Resources</translation>
    </message>
    <message id="audit_log_filter_button_apply">
        <source>Apply Filter</source>
        <translation>Apply Filter</translation>
    </message>
    <message id="audit_log_filter_button_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="audit_log_filter_label_resource_type">
        <source>Resource type</source>
        <translation>Resource type</translation>
    </message>
    <message id="audit_log_filter_select_resource_type">
        <source>Select resource type</source>
        <translation>Select resource type</translation>
    </message>
    <message id="audit_log_filter_title">
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message id="audit_log_label_actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="audit_log_label_types">
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message id="audit_log_overview_empty_actions">
        <source>No actions found</source>
        <translation>No actions found</translation>
    </message>
    <message id="audit_log_overview_empty_state_message">
        <source>Audit logs will appear here</source>
        <translation>Audit logs will appear here</translation>
    </message>
    <message id="audit_log_overview_empty_state_title">
        <source>No audit logs yet</source>
        <translation>No audit logs yet</translation>
    </message>
    <message id="audit_log_overview_error_load_failed">
        <source>Failed to load audit logs</source>
        <translation>Failed to load audit logs</translation>
    </message>
    <message id="audit_log_overview_section_actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="audit_log_overview_stats_actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="audit_log_overview_stats_types">
        <source>Types</source>
        <translation>Types</translation>
    </message>
    <message id="audit_log_overview_total_actions">
        <source>Total: %1 actions</source>
        <extracomment>%1: total number of actions</extracomment>
        <translation>Total: %1 actions</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_page_activity_logs_subtitle">
        <source>View recent audit activity log</source>
        <translation>View recent audit activity log</translation>
    </message>
    <message id="audit_log_page_activity_logs_title">
        <source>Activity Logs</source>
        <translation>Activity Logs</translation>
    </message>
    <message id="audit_log_page_description">
        <source>Track all activity in your workspace</source>
        <translation>Track all activity in your workspace</translation>
    </message>
    <message id="audit_log_page_overview_subtitle">
        <source>Overview of Your Workspace&apos;s Total Audit Log</source>
        <translation>Overview of Your Workspace&apos;s Total Audit Log</translation>
    </message>
    <message id="audit_log_page_overview_title">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="audit_log_pagination_range">
        <source>%1-%2 of %3</source>
        <extracomment>%1 first row of the page (page number × 10 − 9); %2 last row of the page, at most the total; %3 total rows</extracomment>
        <translation>%1-%2 of %3</translation>
        <extra-kestrum-args>int int int</extra-kestrum-args>
    </message>
    <message id="audit_log_resource_agent">
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message id="audit_log_resource_all">
        <source>All Resources</source>
        <translation>All Resources</translation>
    </message>
    <message id="audit_log_resource_chat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="audit_log_resource_connector">
        <source>Connector</source>
        <translation>Connector</translation>
    </message>
    <message id="audit_log_resource_conversation">
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message id="audit_log_resource_document">
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message id="audit_log_resource_folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="audit_log_resource_group">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="audit_log_resource_integration">
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
    <message id="audit_log_resource_invoice">
        <source>Invoice</source>
        <translation>Invoice</translation>
    </message>
    <message id="audit_log_resource_knowledge">
        <source>Knowledge</source>
        <translation>Knowledge</translation>
    </message>
    <message id="audit_log_resource_message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="audit_log_resource_organization">
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message id="audit_log_resource_payment">
        <source>Payment</source>
        <translation>Payment</translation>
    </message>
    <message id="audit_log_resource_permission">
        <source>Permission</source>
        <translation>Permission</translation>
    </message>
    <message id="audit_log_resource_role">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="audit_log_resource_subscription">
        <source>Subscription</source>
        <translation>Subscription</translation>
    </message>
    <message id="audit_log_resource_system">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="audit_log_resource_tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="audit_log_resource_user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="audit_log_select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="audit_log_select_date">
        <source>Select Date</source>
        <translation>Select Date</translation>
    </message>
    <message id="audit_log_table_header_action">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="audit_log_table_header_details">
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message id="audit_log_table_header_resource">
        <source>Resource</source>
        <translation>Resource</translation>
    </message>
    <message id="audit_log_table_header_timestamp">
        <source>Timestamp</source>
        <translation>Timestamp</translation>
    </message>
    <message id="audit_log_table_header_user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="audit_log_timestamp_days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days elapsed</extracomment>
        <translation>%1 days ago</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_timestamp_hour_ago">
        <source>1 hour ago</source>
        <translation>1 hour ago</translation>
    </message>
    <message id="audit_log_timestamp_hours_ago">
        <source>%1 hours ago</source>
        <extracomment>%1: whole hours elapsed</extracomment>
        <translation>%1 hours ago</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_timestamp_just_now">
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message id="audit_log_timestamp_minute_ago">
        <source>1 minute ago</source>
        <translation>1 minute ago</translation>
    </message>
    <message id="audit_log_timestamp_minutes_ago">
        <source>%1 minutes ago</source>
        <extracomment>%1: whole minutes elapsed</extracomment>
        <translation>%1 minutes ago</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="audit_log_timestamp_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="audit_log_total_label">
        <source>Total: </source>
        <translation>Total: </translation>
    </message>
    <message id="audit_log_verb_created">
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message id="audit_log_verb_deleted">
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message id="audit_log_verb_granted">
        <source>Granted</source>
        <translation>Granted</translation>
    </message>
    <message id="audit_log_verb_listed">
        <source>Listed</source>
        <translation>Listed</translation>
    </message>
    <message id="audit_log_verb_moved">
        <source>Moved</source>
        <translation>Moved</translation>
    </message>
    <message id="audit_log_verb_revoked">
        <source>Revoked</source>
        <translation>Revoked</translation>
    </message>
    <message id="audit_log_verb_shared">
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message id="audit_log_verb_synced">
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
    <message id="audit_log_verb_unshared">
        <source>Unshared</source>
        <translation>Unshared</translation>
    </message>
    <message id="audit_log_verb_updated">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="audit_log_verb_viewed">
        <source>Viewed</source>
        <translation>Viewed</translation>
    </message>
    <message id="auth_error_account_not_enabled">
        <source>Your Varnhold AI account is not enabled.Please visit our web platform to create your account using Apple sign-in.</source>
        <translation>Your Varnhold AI account is not enabled.Please visit our web platform to create your account using Apple sign-in.</translation>
    </message>
    <message id="auth_error_email_not_registered">
        <source>This email has not been registered.</source>
        <translation>This email has not been registered.</translation>
    </message>
    <message id="auth_error_login_failed">
        <source>Login failed. Please try again.</source>
        <translation>Login failed. Please try again.</translation>
    </message>
    <message id="auth_error_network">
        <source>Could not reach the service. Check your connection and try again.</source>
        <translation>Could not reach the service. Check your connection and try again.</translation>
    </message>
    <message id="auth_error_password_wrong">
        <source>The password wrong.</source>
        <translation>The password wrong.</translation>
    </message>
    <message id="auth_error_resend_failed">
        <source>We couldn&apos;t send a new code. Please try again.</source>
        <translation>We couldn&apos;t send a new code. Please try again.</translation>
    </message>
    <message id="auth_error_server">
        <source>The service had a problem. Please try again in a moment.</source>
        <translation>The service had a problem. Please try again in a moment.</translation>
    </message>
    <message id="auth_error_timeout">
        <source>The service took too long to answer. Please try again.</source>
        <translation>The service took too long to answer. Please try again.</translation>
    </message>
    <message id="auth_error_verification_code_incorrect">
        <source>Your login code was incorrect. Please try again.</source>
        <translation>Your login code was incorrect. Please try again.</translation>
    </message>
    <message id="auto_build_ai_knowledge">
        <source>Auto build AI knowledge</source>
        <translation>Auto build AI knowledge</translation>
    </message>
    <message id="btnAdd">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="btnBack">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="btnSendInvites">
        <source>Send invites</source>
        <translation>Send invites</translation>
    </message>
    <message id="btnSendInvitesCount">
        <source>Send %1 invites</source>
        <extracomment>%1: number of e-mail addresses in the invitation list</extracomment>
        <translation>Send %1 invites</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="btn_add_context_file">
        <source>Add context file</source>
        <translation>Add context file</translation>
    </message>
    <message id="btn_add_folder">
        <source>Add folder</source>
        <translation>Add folder</translation>
    </message>
    <message id="btn_add_new_folder">
        <source>Add new folder</source>
        <translation>Add new folder</translation>
    </message>
    <message id="btn_apply_filter">
        <source>Apply Filter</source>
        <translation>Apply Filter</translation>
    </message>
    <message id="btn_ask">
        <source>Ask</source>
        <translation>Ask</translation>
    </message>
    <message id="btn_back_to_login">
        <source>Back to login</source>
        <translation>Back to login</translation>
    </message>
    <message id="btn_build_ai_knowledges">
        <source>Build AI Knowledges</source>
        <translation>Build AI Knowledges</translation>
    </message>
    <message id="btn_camera">
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message id="btn_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="btn_cancel_upload">
        <source>Cancel upload</source>
        <translation>Cancel upload</translation>
    </message>
    <message id="btn_change_name">
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message id="btn_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="btn_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="btn_connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="btn_continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="btn_continue_upload">
        <source>Continue upload</source>
        <translation>Continue upload</translation>
    </message>
    <message id="btn_continue_with_apple">
        <source>Continue with Apple</source>
        <translation>Continue with Apple</translation>
    </message>
    <message id="btn_continue_with_google">
        <source>Continue with Google</source>
        <translation>Continue with Google</translation>
    </message>
    <message id="btn_create">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="btn_create_agent">
        <source>Create agent</source>
        <translation>Create agent</translation>
    </message>
    <message id="btn_create_new_workspace">
        <source>Create new workspace</source>
        <translation>Create new workspace</translation>
    </message>
    <message id="btn_create_tag">
        <source>Create Tag</source>
        <translation>Create Tag</translation>
    </message>
    <message id="btn_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="btn_delete_forever">
        <source>Delete Forever</source>
        <translation>Delete Forever</translation>
    </message>
    <message id="btn_delete_tag">
        <source>Delete Tag</source>
        <translation>Delete Tag</translation>
    </message>
    <message id="btn_delete_workspace">
        <source>Delete workspace</source>
        <translation>Delete workspace</translation>
    </message>
    <message id="btn_download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="btn_edit_tags">
        <source>Edit tags</source>
        <translation>Edit tags</translation>
    </message>
    <message id="btn_empty_trash">
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message id="btn_enter">
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message id="btn_invite_members">
        <source>Invite members</source>
        <translation>Invite members</translation>
    </message>
    <message id="btn_leave">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="btn_leave_workspace">
        <source>Leave workspace</source>
        <translation>Leave workspace</translation>
    </message>
    <message id="btn_manage_tags">
        <source>Manage Tags</source>
        <translation>Manage Tags</translation>
    </message>
    <message id="btn_move">
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message id="btn_move_to">
        <source>Move to</source>
        <translation>Move to</translation>
    </message>
    <message id="btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="btn_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="btn_open_web">
        <source>Open Web</source>
        <translation>Open Web</translation>
    </message>
    <message id="btn_remove_from_list">
        <source>Remove from list</source>
        <translation>Remove from list</translation>
    </message>
    <message id="btn_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="btn_replay">
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message id="btn_replay_tutorial">
        <source>Replay tutorial</source>
        <translation>Replay tutorial</translation>
    </message>
    <message id="btn_resend_verification_code">
        <source>Resend verification code</source>
        <translation>Resend verification code</translation>
    </message>
    <message id="btn_restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="btn_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="btn_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="btn_select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="btn_select_from_drive">
        <source>Select from Drive</source>
        <translation>Select from Drive</translation>
    </message>
    <message id="btn_select_from_knowledge">
        <source>Select from Knowledge</source>
        <translation>Select from Knowledge</translation>
    </message>
    <message id="btn_select_reference_documents_drive">
        <source>Select reference documents from Drive</source>
        <translation>Select reference documents from Drive</translation>
    </message>
    <message id="btn_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="btn_share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="btn_sign_in">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="btn_skip_step">
        <source>Skip this step</source>
        <translation>Skip this step</translation>
    </message>
    <message id="btn_start_ai_chat">
        <source>Start AI chat</source>
        <translation>Start AI chat</translation>
    </message>
    <message id="btn_start_sample_files">
        <source>Start with Sample Files</source>
        <translation>Start with Sample Files</translation>
    </message>
    <message id="btn_take_picture">
        <source>Picture</source>
        <translation>Picture</translation>
    </message>
    <message id="btn_try_again">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="btn_update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="btn_upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="btn_upload_file">
        <source>Upload file</source>
        <translation>Upload file</translation>
    </message>
    <message id="btn_upload_files">
        <source>Upload Files</source>
        <translation>Upload Files</translation>
    </message>
    <message id="btn_upload_own_files">
        <source>Upload My Own Files</source>
        <translation>Upload My Own Files</translation>
    </message>
    <message id="btn_upload_your_own">
        <source>Upload your own</source>
        <translation>Upload your own</translation>
    </message>
    <message id="btn_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="button_add_to_chat">
        <source>Add to Chat</source>
        <translation>Add to Chat</translation>
    </message>
    <message id="button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="button_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="button_downgrade">
        <source>Downgrade</source>
        <translation>Downgrade</translation>
    </message>
    <message id="button_empty_trash">
        <source>Empty Trash</source>
        <translation>Empty Trash</translation>
    </message>
    <message id="button_manage_drive">
        <source>Manage Drive</source>
        <translation>Manage Drive</translation>
    </message>
    <message id="button_manage_members">
        <source>Manage Members</source>
        <translation>Manage Members</translation>
    </message>
    <message id="button_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="button_remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="button_restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="button_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="canvas_a11y_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="canvas_a11y_more">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="canvas_add_knowledge_all_locations">
        <source>All locations</source>
        <translation>All locations</translation>
    </message>
    <message id="canvas_add_knowledge_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="canvas_add_knowledge_button_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="canvas_add_knowledge_button_add_folder">
        <source>Add new folder</source>
        <translation>Add new folder</translation>
    </message>
    <message id="canvas_add_knowledge_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="canvas_add_knowledge_empty_folders">
        <source>No folders found</source>
        <translation>No folders found</translation>
    </message>
    <message id="canvas_add_knowledge_error_add_failed">
        <source>Failed to add to knowledge</source>
        <translation>Failed to add to knowledge</translation>
    </message>
    <message id="canvas_add_knowledge_error_create_folder">
        <source>Failed to create folder</source>
        <translation>Failed to create folder</translation>
    </message>
    <message id="canvas_add_knowledge_error_title">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="canvas_add_knowledge_folder_knowledge">
        <source>Knowledge</source>
        <translation>Knowledge</translation>
    </message>
    <message id="canvas_add_knowledge_folder_limit_message">
        <source>You can create up to 200 folders only.</source>
        <translation>You can create up to 200 folders only.</translation>
    </message>
    <message id="canvas_add_knowledge_folder_limit_title">
        <source>Folder Limit Reached</source>
        <translation>Folder Limit Reached</translation>
    </message>
    <message id="canvas_add_knowledge_subtitle">
        <source>Upload to Knowledge to collaborate with your team and let AI learn from this file. Then choose a save location.</source>
        <translation>Upload to Knowledge to collaborate with your team and let AI learn from this file. Then choose a save location.</translation>
    </message>
    <message id="canvas_add_knowledge_title">
        <source>Add to Knowledge?</source>
        <translation>Add to Knowledge?</translation>
    </message>
    <message id="canvas_add_knowledge_toast_folder_created">
        <source>New folder created</source>
        <translation>New folder created</translation>
    </message>
    <message id="canvas_badge_draft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message id="canvas_badge_view_only">
        <source>View Only</source>
        <translation>View Only</translation>
    </message>
    <message id="canvas_button_add_to_knowledge">
        <source>Add to Knowledge</source>
        <translation>Add to Knowledge</translation>
    </message>
    <message id="canvas_button_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="canvas_button_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="canvas_button_download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="canvas_button_new_canvas">
        <source>New canvas</source>
        <translation>New canvas</translation>
    </message>
    <message id="canvas_button_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="canvas_button_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="canvas_button_share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="canvas_count">
        <source>%1 canvas</source>
        <extracomment>%1: total number of canvases</extracomment>
        <translation>%1 canvas</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="canvas_dialog_delete_confirm">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="canvas_dialog_delete_message">
        <source>Are you sure you want to delete this canvas? This action cannot be undone.</source>
        <translation>Are you sure you want to delete this canvas? This action cannot be undone.</translation>
    </message>
    <message id="canvas_dialog_delete_title">
        <source>Delete Canvas</source>
        <translation>Delete Canvas</translation>
    </message>
    <message id="canvas_dialog_rename_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="canvas_dialog_rename_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="canvas_dialog_rename_placeholder">
        <source>Enter canvas name</source>
        <translation>Enter canvas name</translation>
    </message>
    <message id="canvas_dialog_rename_title">
        <source>Change canvas name</source>
        <translation>Change canvas name</translation>
    </message>
    <message id="canvas_dialog_rename_validation_max">
        <source>Up to 100 characters</source>
        <translation>Up to 100 characters</translation>
    </message>
    <message id="canvas_dialog_rename_validation_required">
        <source>This is required field</source>
        <translation>This is required field</translation>
    </message>
    <message id="canvas_dialog_unsaved_discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="canvas_dialog_unsaved_message">
        <source>You have unsaved changes. Do you want to save them before leaving?</source>
        <translation>You have unsaved changes. Do you want to save them before leaving?</translation>
    </message>
    <message id="canvas_dialog_unsaved_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="canvas_dialog_unsaved_title">
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message id="canvas_download_cancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="canvas_download_coming_soon">
        <source>Download is coming soon</source>
        <translation>Download is coming soon</translation>
    </message>
    <message id="canvas_download_extension_docx">
        <source>.docx</source>
        <translation>.docx</translation>
    </message>
    <message id="canvas_download_extension_pdf">
        <source>.pdf</source>
        <translation>.pdf</translation>
    </message>
    <message id="canvas_download_option_docx">
        <source>Microsoft Word</source>
        <translation>Microsoft Word</translation>
    </message>
    <message id="canvas_download_option_pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="canvas_download_success">
        <source>File saved</source>
        <translation>File saved</translation>
    </message>
    <message id="canvas_download_title">
        <source>Download as</source>
        <translation>Download as</translation>
    </message>
    <message id="canvas_editor_placeholder">
        <source>Start writing...</source>
        <translation>Start writing...</translation>
    </message>
    <message id="canvas_empty_no_canvas">
        <source>No canvas yet</source>
        <translation>No canvas yet</translation>
    </message>
    <message id="canvas_empty_no_canvas_found">
        <source>No canvas found</source>
        <translation>No canvas found</translation>
    </message>
    <message id="canvas_empty_search_hint">
        <source>Try a different search term</source>
        <translation>Try a different search term</translation>
    </message>
    <message id="canvas_empty_subtitle">
        <source>Your canvas documents will appear here</source>
        <translation>Your canvas documents will appear here</translation>
    </message>
    <message id="canvas_error_sync_ai_knowledge_no_document">
        <source>Canvas is not linked to a knowledge document</source>
        <translation>Canvas is not linked to a knowledge document</translation>
    </message>
    <message id="canvas_label_last_indexing_ai">
        <source>Last indexing AI: %1</source>
        <extracomment>%1: time of the last knowledge indexing, formatted; empty text when absent</extracomment>
        <translation>Last indexing AI: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="canvas_label_last_trigger_ai">
        <source>Last trigger AI: %1</source>
        <extracomment>%1: time of the last AI trigger, formatted; empty text when absent</extracomment>
        <translation>Last trigger AI: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="canvas_label_last_update">
        <source>Last update: %1</source>
        <extracomment>%1: time of the last update, formatted</extracomment>
        <translation>Last update: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="canvas_label_unsaved">
        <source>Unsaved</source>
        <translation>Unsaved</translation>
    </message>
    <message id="canvas_link_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="canvas_link_button_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="canvas_link_button_remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="canvas_link_placeholder">
        <source>Paste or type a link</source>
        <translation>Paste or type a link</translation>
    </message>
    <message id="canvas_link_title_add">
        <source>Add link</source>
        <translation>Add link</translation>
    </message>
    <message id="canvas_link_title_edit">
        <source>Edit link</source>
        <translation>Edit link</translation>
    </message>
    <message id="canvas_menu_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="canvas_menu_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="canvas_menu_download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="canvas_menu_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="canvas_menu_share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="canvas_menu_sync_ai_knowledge">
        <source>Sync AI Knowledge</source>
        <translation>Sync AI Knowledge</translation>
    </message>
    <message id="canvas_page_title">
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message id="canvas_readonly_error_canvas_id">
        <source>Canvas ID is required</source>
        <translation>Canvas ID is required</translation>
    </message>
    <message id="canvas_readonly_error_download">
        <source>Failed to download canvas</source>
        <translation>Failed to download canvas</translation>
    </message>
    <message id="canvas_readonly_error_title">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="canvas_refine_autocomplete">
        <source>Autocomplete</source>
        <translation>Autocomplete</translation>
    </message>
    <message id="canvas_refine_autocomplete_desc">
        <source>Continue writing the text</source>
        <translation>Continue writing the text</translation>
    </message>
    <message id="canvas_refine_button_insert">
        <source>Insert Below</source>
        <translation>Insert Below</translation>
    </message>
    <message id="canvas_refine_button_replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="canvas_refine_button_try_again">
        <source>Try Again</source>
        <translation>Try Again</translation>
    </message>
    <message id="canvas_refine_code_copied">
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
    <message id="canvas_refine_code_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="canvas_refine_code_lines">
        <source>%1 lines</source>
        <extracomment>%1: number of lines of the code block</extracomment>
        <translation>%1 lines</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="canvas_refine_default_title">
        <source>Refine</source>
        <translation>Refine</translation>
    </message>
    <message id="canvas_refine_improve_writing">
        <source>Improve Writing</source>
        <translation>Improve Writing</translation>
    </message>
    <message id="canvas_refine_improve_writing_desc">
        <source>Improve the writing quality, clarity, and style</source>
        <translation>Improve the writing quality, clarity, and style</translation>
    </message>
    <message id="canvas_refine_menu_autocomplete">
        <source>Autocomplete</source>
        <translation>Autocomplete</translation>
    </message>
    <message id="canvas_refine_menu_improve_writing">
        <source>Improve writing</source>
        <translation>Improve writing</translation>
    </message>
    <message id="canvas_refine_menu_shorten">
        <source>Shorten</source>
        <translation>Shorten</translation>
    </message>
    <message id="canvas_refine_menu_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>Fix Spelling &amp; Grammar</translation>
    </message>
    <message id="canvas_refine_menu_summarize">
        <source>Summarize</source>
        <translation>Summarize</translation>
    </message>
    <message id="canvas_refine_menu_translate">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="canvas_refine_placeholder">
        <source>Modify with a prompt...</source>
        <translation>Modify with a prompt...</translation>
    </message>
    <message id="canvas_refine_shorten">
        <source>Shorten</source>
        <translation>Shorten</translation>
    </message>
    <message id="canvas_refine_shorten_desc">
        <source>Make the text more concise</source>
        <translation>Make the text more concise</translation>
    </message>
    <message id="canvas_refine_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>Fix Spelling &amp; Grammar</translation>
    </message>
    <message id="canvas_refine_spelling_grammar_desc">
        <source>Correct errors in the text</source>
        <translation>Correct errors in the text</translation>
    </message>
    <message id="canvas_refine_state_empty">
        <source>Select an action to refine your text</source>
        <translation>Select an action to refine your text</translation>
    </message>
    <message id="canvas_refine_state_error">
        <source>An error occurred</source>
        <translation>An error occurred</translation>
    </message>
    <message id="canvas_refine_state_generating">
        <source>Generating...</source>
        <translation>Generating...</translation>
    </message>
    <message id="canvas_refine_state_processing">
        <source>Processing...</source>
        <translation>Processing...</translation>
    </message>
    <message id="canvas_refine_summarize">
        <source>Summarize</source>
        <translation>Summarize</translation>
    </message>
    <message id="canvas_refine_summarize_desc">
        <source>Create a summary of the text</source>
        <translation>Create a summary of the text</translation>
    </message>
    <message id="canvas_refine_title">
        <source>Refine Selection</source>
        <translation>Refine Selection</translation>
    </message>
    <message id="canvas_refine_translate">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="canvas_refine_translate_desc">
        <source>Translate to another language</source>
        <translation>Translate to another language</translation>
    </message>
    <message id="canvas_refine_translate_to">
        <source>Translate to</source>
        <translation>Translate to</translation>
    </message>
    <message id="canvas_search_placeholder">
        <source>Search canvas...</source>
        <translation>Search canvas...</translation>
    </message>
    <message id="canvas_selection_menu_autocomplete">
        <source>Autocomplete</source>
        <translation>Autocomplete</translation>
    </message>
    <message id="canvas_selection_menu_placeholder">
        <source>Ask AI to edit the selection...</source>
        <translation>Ask AI to edit the selection...</translation>
    </message>
    <message id="canvas_selection_menu_shorten">
        <source>Shorten</source>
        <translation>Shorten</translation>
    </message>
    <message id="canvas_selection_menu_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>Fix Spelling &amp; Grammar</translation>
    </message>
    <message id="canvas_selection_menu_summarization">
        <source>Summarize</source>
        <translation>Summarize</translation>
    </message>
    <message id="canvas_selection_menu_translate">
        <source>Translate</source>
        <translation>Translate</translation>
    </message>
    <message id="canvas_selection_modify_prompt">
        <source>Modify with a prompt...</source>
        <translation>Modify with a prompt...</translation>
    </message>
    <message id="canvas_text_too_large">
        <source>This canvas is too large to open. Its text is not shown, and nothing of it is changed.</source>
        <translation>This canvas is too large to open. Its text is not shown, and nothing of it is changed.</translation>
    </message>
    <message id="canvas_toast_add_knowledge_success">
        <source>Canvas has been added to Knowledge</source>
        <translation>Canvas has been added to Knowledge</translation>
    </message>
    <message id="canvas_toast_added_to_knowledge">
        <source>Canvas has been added to Knowledge</source>
        <translation>Canvas has been added to Knowledge</translation>
    </message>
    <message id="canvas_toast_copied">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="canvas_toast_deleted">
        <source>Canvas deleted successfully</source>
        <translation>Canvas deleted successfully</translation>
    </message>
    <message id="canvas_toast_name_updated">
        <source>Canvas name updated</source>
        <translation>Canvas name updated</translation>
    </message>
    <message id="canvas_toast_save_failed">
        <source>Failed to save changes</source>
        <translation>Failed to save changes</translation>
    </message>
    <message id="canvas_toast_saved">
        <source>Canvas saved</source>
        <translation>Canvas saved</translation>
    </message>
    <message id="canvas_toast_share_created">
        <source>Share link created successfully</source>
        <translation>Share link created successfully</translation>
    </message>
    <message id="canvas_toast_sync_ai_knowledge_success">
        <source>AI Knowledge sync triggered successfully</source>
        <translation>AI Knowledge sync triggered successfully</translation>
    </message>
    <message id="canvas_toolbar_background_color">
        <source>Background color</source>
        <translation>Background color</translation>
    </message>
    <message id="canvas_toolbar_block_type">
        <source>Block type</source>
        <translation>Block type</translation>
    </message>
    <message id="canvas_toolbar_bold">
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message id="canvas_toolbar_bulleted_list">
        <source>Bulleted list</source>
        <translation>Bulleted list</translation>
    </message>
    <message id="canvas_toolbar_code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="canvas_toolbar_heading_1">
        <source>Heading 1</source>
        <translation>Heading 1</translation>
    </message>
    <message id="canvas_toolbar_heading_2">
        <source>Heading 2</source>
        <translation>Heading 2</translation>
    </message>
    <message id="canvas_toolbar_heading_3">
        <source>Heading 3</source>
        <translation>Heading 3</translation>
    </message>
    <message id="canvas_toolbar_hide_keyboard">
        <source>Hide keyboard</source>
        <translation>Hide keyboard</translation>
    </message>
    <message id="canvas_toolbar_italic">
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message id="canvas_toolbar_link_add">
        <source>Add link</source>
        <translation>Add link</translation>
    </message>
    <message id="canvas_toolbar_link_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="canvas_toolbar_link_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="canvas_toolbar_link_edit">
        <source>Edit link</source>
        <translation>Edit link</translation>
    </message>
    <message id="canvas_toolbar_link_placeholder">
        <source>Paste or type a link</source>
        <translation>Paste or type a link</translation>
    </message>
    <message id="canvas_toolbar_link_remove">
        <source>Remove link</source>
        <translation>Remove link</translation>
    </message>
    <message id="canvas_toolbar_numbered_list">
        <source>Numbered list</source>
        <translation>Numbered list</translation>
    </message>
    <message id="canvas_toolbar_paragraph">
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message id="canvas_toolbar_quote">
        <source>Quote</source>
        <translation>Quote</translation>
    </message>
    <message id="canvas_toolbar_redo">
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message id="canvas_toolbar_refine">
        <source>Refine with AI</source>
        <translation>Refine with AI</translation>
    </message>
    <message id="canvas_toolbar_show_keyboard">
        <source>Show keyboard</source>
        <translation>Show keyboard</translation>
    </message>
    <message id="canvas_toolbar_strikethrough">
        <source>Strikethrough</source>
        <translation>Strikethrough</translation>
    </message>
    <message id="canvas_toolbar_text_color">
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message id="canvas_toolbar_todo_list">
        <source>To-do list</source>
        <translation>To-do list</translation>
    </message>
    <message id="canvas_toolbar_underline">
        <source>Underline</source>
        <translation>Underline</translation>
    </message>
    <message id="canvas_toolbar_undo">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="code_exec_badge_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="code_exec_badge_error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="code_exec_badge_generating">
        <source>Generating…</source>
        <translation>Generating…</translation>
    </message>
    <message id="code_exec_badge_pending">
        <source>Pending</source>
        <translation>Pending</translation>
    </message>
    <message id="code_exec_badge_running">
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message id="code_exec_complete_header">
        <source>Code complete</source>
        <translation>Code complete</translation>
    </message>
    <message id="code_exec_executing">
        <source>Executing code…</source>
        <translation>Executing code…</translation>
    </message>
    <message id="code_exec_failed_header">
        <source>Code failed</source>
        <translation>Code failed</translation>
    </message>
    <message id="code_exec_generating">
        <source>Generating code…</source>
        <translation>Generating code…</translation>
    </message>
    <message id="code_exec_hide_code">
        <source>▲ Hide code</source>
        <translation>▲ Hide code</translation>
    </message>
    <message id="code_exec_pending_header">
        <source>Code pending</source>
        <translation>Code pending</translation>
    </message>
    <message id="code_exec_show_code">
        <source>▼ Show code</source>
        <translation>▼ Show code</translation>
    </message>
    <message id="coming_soon_ai_connector">
        <source>AI Connectors are coming soon</source>
        <translation>AI Connectors are coming soon</translation>
    </message>
    <message id="connector_confluence">
        <source>Confluence</source>
        <translation>Confluence</translation>
    </message>
    <message id="connector_confluence_connecting">
        <source>We&apos;re connecting your Confluence content</source>
        <translation>We&apos;re connecting your Confluence content</translation>
    </message>
    <message id="connector_dialog_disconnect_button">
        <source>Disconnect all users</source>
        <translation>Disconnect all users</translation>
    </message>
    <message id="connector_dialog_disconnect_google_message">
        <source>Google data is permanently deleted from Varnhold AI.

The process can take up to 3 hours, and reconnection will only be possible once disconnection is complete.</source>
        <translation>Google data is permanently deleted from Varnhold AI.

The process can take up to 3 hours, and reconnection will only be possible once disconnection is complete.</translation>
    </message>
    <message id="connector_dialog_disconnect_message">
        <source>%1 data is permanently deleted from Varnhold AI.

This action happens immediately, but you can reconnect at any time if you choose.</source>
        <extracomment>%1: display name of the connector (Slack or Gmail)</extracomment>
        <translation>%1 data is permanently deleted from Varnhold AI.

This action happens immediately, but you can reconnect at any time if you choose.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="connector_dialog_disconnect_title">
        <source>Continue?</source>
        <translation>Continue?</translation>
    </message>
    <message id="connector_dialog_disconnected_google_info_desc">
        <source>Your Google Drive integration has been fully disconnected. You can reconnect anytime if needed.</source>
        <translation>Your Google Drive integration has been fully disconnected. You can reconnect anytime if needed.</translation>
    </message>
    <message id="connector_dialog_disconnected_google_info_title">
        <source>Google data will be removed from Varnhold AI</source>
        <translation>Google data will be removed from Varnhold AI</translation>
    </message>
    <message id="connector_dialog_disconnected_google_title">
        <source>Google Drive has been disconnected
from Varnhold AI</source>
        <translation>Google Drive has been disconnected
from Varnhold AI</translation>
    </message>
    <message id="connector_dialog_disconnected_info_desc">
        <source>Your %1 integration has been fully disconnected. You can reconnect anytime if needed.</source>
        <translation>Your %1 integration has been fully disconnected. You can reconnect anytime if needed.</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="connector_dialog_disconnected_info_title">
        <source>%1 data will be removed from Varnhold AI</source>
        <translation>%1 data will be removed from Varnhold AI</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="connector_dialog_disconnected_title">
        <source>%1 has been disconnected
from Varnhold AI</source>
        <translation>%1 has been disconnected
from Varnhold AI</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="connector_dialog_error_auth_failed">
        <source>Authentication failed. Please check your Admin Console setup and try again.</source>
        <translation>Authentication failed. Please check your Admin Console setup and try again.</translation>
    </message>
    <message id="connector_dialog_error_button_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="connector_dialog_error_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="connector_dialog_error_button_login_again">
        <source>Log in again</source>
        <translation>Log in again</translation>
    </message>
    <message id="connector_dialog_error_button_retry">
        <source>Retry connection</source>
        <translation>Retry connection</translation>
    </message>
    <message id="connector_dialog_error_desc_default">
        <source>We couldn&apos;t connect to Google. Review the steps and try again, or contact the support team.</source>
        <translation>We couldn&apos;t connect to Google. Review the steps and try again, or contact the support team.</translation>
    </message>
    <message id="connector_dialog_error_desc_failed">
        <source>The connection could not be established. Please review the details below and try again.</source>
        <translation>The connection could not be established. Please review the details below and try again.</translation>
    </message>
    <message id="connector_dialog_error_email_mismatch">
        <source>Account Mismatch Detected

The email address you entered doesn&apos;t match your connected Google account. Please sign in with the correct account to continue.</source>
        <translation>Account Mismatch Detected

The email address you entered doesn&apos;t match your connected Google account. Please sign in with the correct account to continue.</translation>
    </message>
    <message id="connector_dialog_error_network">
        <source>Unable to verify credentials due to a network error. Please try again later.</source>
        <translation>Unable to verify credentials due to a network error. Please try again later.</translation>
    </message>
    <message id="connector_dialog_error_not_organization">
        <source>The logged-in Google account does not belong to the connected workspace domain. Please log in with a valid account.</source>
        <translation>The logged-in Google account does not belong to the connected workspace domain. Please log in with a valid account.</translation>
    </message>
    <message id="connector_dialog_error_not_super_admin">
        <source>The currently logged-in account does not have Google Workspace Super Admin privileges.

Please sign in with a valid Super Admin account and try again.</source>
        <translation>The currently logged-in account does not have Google Workspace Super Admin privileges.

Please sign in with a valid Super Admin account and try again.</translation>
    </message>
    <message id="connector_dialog_error_slack_code_invalid">
        <source>Invalid authorization code. Please try again.</source>
        <translation>Invalid authorization code. Please try again.</translation>
    </message>
    <message id="connector_dialog_error_slack_connected">
        <source>This Slack workspace is already connected.</source>
        <translation>This Slack workspace is already connected.</translation>
    </message>
    <message id="connector_dialog_error_slack_no_permission">
        <source>You need to be an owner or admin to connect Slack. Please contact your workspace administrator.</source>
        <translation>You need to be an owner or admin to connect Slack. Please contact your workspace administrator.</translation>
    </message>
    <message id="connector_dialog_error_slack_not_matching">
        <source>The Slack team does not match. Please connect the correct Slack workspace.</source>
        <translation>The Slack team does not match. Please connect the correct Slack workspace.</translation>
    </message>
    <message id="connector_dialog_error_title_default">
        <source>Connection Error</source>
        <translation>Connection Error</translation>
    </message>
    <message id="connector_dialog_error_title_failed">
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message id="connector_dialog_manage_drives_confirm_message">
        <source>The Google Drive connection will be reset. This may take up to 36 hours, and AI answers will be unavailable until the process is complete.</source>
        <translation>The Google Drive connection will be reset. This may take up to 36 hours, and AI answers will be unavailable until the process is complete.</translation>
    </message>
    <message id="connector_dialog_manage_drives_confirm_title">
        <source>Continue?</source>
        <translation>Continue?</translation>
    </message>
    <message id="connector_dialog_manage_drives_desc">
        <source>Connecting more drives helps provide more relevant and useful AI responses</source>
        <translation>Connecting more drives helps provide more relevant and useful AI responses</translation>
    </message>
    <message id="connector_dialog_manage_drives_title">
        <source>Select Drives to Connect</source>
        <translation>Select Drives to Connect</translation>
    </message>
    <message id="connector_dialog_permission_desc">
        <source>Only the workspace owner or admin can connect apps. Please request access from the workspace owner.</source>
        <translation>Only the workspace owner or admin can connect apps. Please request access from the workspace owner.</translation>
    </message>
    <message id="connector_dialog_permission_title">
        <source>You don&apos;t have permission</source>
        <translation>You don&apos;t have permission</translation>
    </message>
    <message id="connector_dialog_slack_already_connected_button_another">
        <source>Connect another slack workspace</source>
        <translation>Connect another slack workspace</translation>
    </message>
    <message id="connector_dialog_slack_already_connected_desc">
        <source>To proceed, ask an admin to disconnect it from the other Varnhold workspace, or choose a different Slack workspace.</source>
        <translation>To proceed, ask an admin to disconnect it from the other Varnhold workspace, or choose a different Slack workspace.</translation>
    </message>
    <message id="connector_dialog_slack_already_connected_title">
        <source>This Slack workspace is already connected to another Varnhold workspace</source>
        <translation>This Slack workspace is already connected to another Varnhold workspace</translation>
    </message>
    <message id="connector_dialog_success_button">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="connector_dialog_success_step2_drive">
        <source>Varnhold will be able to search and answer questions across Varnhold and Google Drive Knowledge</source>
        <translation>Varnhold will be able to search and answer questions across Varnhold and Google Drive Knowledge</translation>
    </message>
    <message id="connector_dialog_success_step2_gmail">
        <source>Varnhold will be able to search and answer questions across Varnhold and Gmail Knowledge</source>
        <translation>Varnhold will be able to search and answer questions across Varnhold and Gmail Knowledge</translation>
    </message>
    <message id="connector_dialog_success_step2_slack">
        <source>Varnhold will be able to search and answer questions across Varnhold and Slack Knowledge</source>
        <translation>Varnhold will be able to search and answer questions across Varnhold and Slack Knowledge</translation>
    </message>
    <message id="connector_dialog_success_subtitle">
        <source>What happens next:</source>
        <translation>What happens next:</translation>
    </message>
    <message id="connector_dialog_success_title">
        <source>You&apos;re done!</source>
        <translation>You&apos;re done!</translation>
    </message>
    <message id="connector_drive_permissions_respected">
        <source>Drive permissions are strictly respected</source>
        <translation>Drive permissions are strictly respected</translation>
    </message>
    <message id="connector_drive_privacy_notice">
        <source>Varnhold does not train its models on your Drive data</source>
        <translation>Varnhold does not train its models on your Drive data</translation>
    </message>
    <message id="connector_drive_shared">
        <source>Shared drive content</source>
        <translation>Shared drive content</translation>
    </message>
    <message id="connector_drive_shared_description">
        <source>Files in Shared Drives, subject to each member&apos;s access permissions.</source>
        <translation>Files in Shared Drives, subject to each member&apos;s access permissions.</translation>
    </message>
    <message id="connector_drive_user_owned">
        <source>User-owned content</source>
        <translation>User-owned content</translation>
    </message>
    <message id="connector_drive_user_owned_description">
        <source>Files in each user&apos;s My Drive.</source>
        <translation>Files in each user&apos;s My Drive.</translation>
    </message>
    <message id="connector_error_failed_to_load_drives">
        <source>Failed to load drives</source>
        <translation>Failed to load drives</translation>
    </message>
    <message id="connector_error_tap_to_retry">
        <source>Tap to retry</source>
        <translation>Tap to retry</translation>
    </message>
    <message id="connector_gdrive_connecting">
        <source>We&apos;re connecting your Google Drive content</source>
        <translation>We&apos;re connecting your Google Drive content</translation>
    </message>
    <message id="connector_gmail">
        <source>Gmail</source>
        <translation>Gmail</translation>
    </message>
    <message id="connector_gmail_connecting">
        <source>We&apos;re connecting your Gmail content</source>
        <translation>We&apos;re connecting your Gmail content</translation>
    </message>
    <message id="connector_gmail_permissions_respected">
        <source>Gmail permissions are strictly respected</source>
        <translation>Gmail permissions are strictly respected</translation>
    </message>
    <message id="connector_gmail_privacy_notice">
        <source>Varnhold does not train its models on your Gmail data</source>
        <translation>Varnhold does not train its models on your Gmail data</translation>
    </message>
    <message id="connector_google_drive">
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message id="connector_google_drive_connecting">
        <source>We&apos;re connecting your Google Drive content</source>
        <translation>We&apos;re connecting your Google Drive content</translation>
    </message>
    <message id="connector_main_description">
        <source>Link your favorite tools to Varnhold AI for insights from your data.</source>
        <translation>Link your favorite tools to Varnhold AI for insights from your data.</translation>
    </message>
    <message id="connector_menu_connected_channels">
        <source>Connected channels</source>
        <translation>Connected channels</translation>
    </message>
    <message id="connector_menu_disconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="connector_menu_manage_drives">
        <source>Manage Drives</source>
        <translation>Manage Drives</translation>
    </message>
    <message id="connector_menu_remove_connection">
        <source>Remove Connection</source>
        <translation>Remove Connection</translation>
    </message>
    <message id="connector_section_connect_apps">
        <source>Connect your apps</source>
        <translation>Connect your apps</translation>
    </message>
    <message id="connector_section_connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="connector_setup_required">
        <source>Google Workspace Console Setup Required</source>
        <translation>Google Workspace Console Setup Required</translation>
    </message>
    <message id="connector_slack">
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message id="connector_slack_connecting">
        <source>We&apos;re connecting your Slack content</source>
        <translation>We&apos;re connecting your Slack content</translation>
    </message>
    <message id="connector_slack_manual_open_hint">
        <source>If it doesn&apos;t open automatically, click here to retry.</source>
        <translation>If it doesn&apos;t open automatically, click here to retry.</translation>
    </message>
    <message id="connector_slack_no_permission_instruction">
        <source>Follow Slack&apos;s instructions to request access. After approval, revisit the connect menu to continue setup.</source>
        <translation>Follow Slack&apos;s instructions to request access. After approval, revisit the connect menu to continue setup.</translation>
    </message>
    <message id="connector_slack_opens_new_tab">
        <source>Slack will open in a new tab</source>
        <translation>Slack will open in a new tab</translation>
    </message>
    <message id="connector_slack_owner_instruction">
        <source>Follow Slack&apos;s instructions to connect. Then return to this window, and the process will continue automatically.</source>
        <translation>Follow Slack&apos;s instructions to connect. Then return to this window, and the process will continue automatically.</translation>
    </message>
    <message id="connector_slack_permissions_respected">
        <source>Slack permissions are strictly respected.</source>
        <translation>Slack permissions are strictly respected.</translation>
    </message>
    <message id="connector_slack_privacy_notice">
        <source>Varnhold does not train its models on your Slack data</source>
        <translation>Varnhold does not train its models on your Slack data</translation>
    </message>
    <message id="connector_status_connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="connector_status_connecting_percent">
        <source>Connecting %1%...</source>
        <extracomment>%1: connection progress in percent</extracomment>
        <translation>Connecting %1%...</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="connector_status_connection_failed">
        <source>Connection failed</source>
        <translation>Connection failed</translation>
    </message>
    <message id="connector_status_disconnecting">
        <source>Disconnecting...</source>
        <translation>Disconnecting...</translation>
    </message>
    <message id="connector_status_login_required">
        <source>Login required</source>
        <translation>Login required</translation>
    </message>
    <message id="connector_status_no_channel_selected">
        <source>No channel selected</source>
        <translation>No channel selected</translation>
    </message>
    <message id="connector_status_not_connected">
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message id="connector_step_admin_console_path">
        <source>Security &gt; API Controls &gt; Domain-Wide Delegation</source>
        <translation>Security &gt; API Controls &gt; Domain-Wide Delegation</translation>
    </message>
    <message id="connector_step_config_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="connector_step_config_button_confirm">
        <source>Confirm connection</source>
        <translation>Confirm connection</translation>
    </message>
    <message id="connector_step_config_button_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="connector_step_config_button_copy_all">
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message id="connector_step_config_label_client_id">
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message id="connector_step_config_label_oauth_scopes">
        <source>OAuth Scopes</source>
        <translation>OAuth Scopes</translation>
    </message>
    <message id="connector_step_config_slack_step1_desc_link">
        <source>Click here to retry.</source>
        <translation>Click here to retry.</translation>
    </message>
    <message id="connector_step_config_slack_step1_desc_prefix">
        <source>If it doesn&apos;t open automatically, </source>
        <translation>If it doesn&apos;t open automatically, </translation>
    </message>
    <message id="connector_step_config_slack_step1_title">
        <source>Slack will open in a new tab</source>
        <translation>Slack will open in a new tab</translation>
    </message>
    <message id="connector_step_config_slack_step2_desc">
        <source>Follow Slack&apos;s instructions to connect. Then return to this window, and the process will continue automatically.</source>
        <translation>Follow Slack&apos;s instructions to connect. Then return to this window, and the process will continue automatically.</translation>
    </message>
    <message id="connector_step_config_slack_step2_title">
        <source>If you are a Slack workspace owner</source>
        <translation>If you are a Slack workspace owner</translation>
    </message>
    <message id="connector_step_config_slack_step3_desc">
        <source>Follow Slack&apos;s instructions to request access. After approval, revisit the connect menu to continue setup.</source>
        <translation>Follow Slack&apos;s instructions to request access. After approval, revisit the connect menu to continue setup.</translation>
    </message>
    <message id="connector_step_config_slack_step3_title">
        <source>If you don&apos;t have permission to install external apps</source>
        <translation>If you don&apos;t have permission to install external apps</translation>
    </message>
    <message id="connector_step_config_step1_bullet1">
        <source>In the Admin Console, go to: Security &gt; API Controls &gt; Domain-Wide Delegation</source>
        <translation>In the Admin Console, go to: Security &gt; API Controls &gt; Domain-Wide Delegation</translation>
    </message>
    <message id="connector_step_config_step1_bullet2">
        <source>Click: Add new</source>
        <translation>Click: Add new</translation>
    </message>
    <message id="connector_step_config_step1_title">
        <source>Open Google Admin Console</source>
        <translation>Open Google Admin Console</translation>
    </message>
    <message id="connector_step_config_step2_title">
        <source>Enter the Client ID and Scopes below</source>
        <translation>Enter the Client ID and Scopes below</translation>
    </message>
    <message id="connector_step_config_step3_desc">
        <source>Confirm and save the new API client setup.

Once setup is complete, return to this screen and click Confirm connection to finish</source>
        <translation>Confirm and save the new API client setup.

Once setup is complete, return to this screen and click Confirm connection to finish</translation>
    </message>
    <message id="connector_step_config_step3_title">
        <source>Save the configuration</source>
        <translation>Save the configuration</translation>
    </message>
    <message id="connector_step_config_title_gmail">
        <source>Follow the steps below in your browser</source>
        <translation>Follow the steps below in your browser</translation>
    </message>
    <message id="connector_step_config_title_slack">
        <source>Follow Slack&apos;s prompts
in your browser</source>
        <translation>Follow Slack&apos;s prompts
in your browser</translation>
    </message>
    <message id="connector_step_config_toast_copied">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="connector_step_connecting_title_drive">
        <source>Connecting Google Drive from Varnhold</source>
        <translation>Connecting Google Drive from Varnhold</translation>
    </message>
    <message id="connector_step_connecting_title_gmail">
        <source>Connecting Gmail from Varnhold</source>
        <translation>Connecting Gmail from Varnhold</translation>
    </message>
    <message id="connector_step_connecting_title_slack">
        <source>Select Channels to Connect</source>
        <translation>Select Channels to Connect</translation>
    </message>
    <message id="connector_step_enter_client_id">
        <source>Enter the Client ID and Scopes below</source>
        <translation>Enter the Client ID and Scopes below</translation>
    </message>
    <message id="connector_step_intro_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="connector_step_intro_button_start">
        <source>Start connection</source>
        <translation>Start connection</translation>
    </message>
    <message id="connector_step_intro_drive_title">
        <source>Getting Started with Varnhold AI on
Google Drive</source>
        <translation>Getting Started with Varnhold AI on
Google Drive</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_drive_desc">
        <source>AI responses are based only on the files you have access to in Google Drive.</source>
        <translation>AI responses are based only on the files you have access to in Google Drive.</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_drive_title">
        <source>Drive permissions are strictly respected</source>
        <translation>Drive permissions are strictly respected</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_gmail_desc">
        <source>AI responses are based only on the emails sent or received by the authenticated Gmail account.
Members cannot access or reference emails outside their own account, even if they belong to the same Google Workspace.</source>
        <translation>AI responses are based only on the emails sent or received by the authenticated Gmail account.
Members cannot access or reference emails outside their own account, even if they belong to the same Google Workspace.</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_gmail_title">
        <source>Gmail permissions are strictly respected</source>
        <translation>Gmail permissions are strictly respected</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_slack_desc">
        <source>Members can only receive AI responses based on the messages and channels they are authorized to access.</source>
        <translation>Members can only receive AI responses based on the messages and channels they are authorized to access.</translation>
    </message>
    <message id="connector_step_intro_feature_permissions_slack_title">
        <source>Slack permissions are strictly respected.</source>
        <translation>Slack permissions are strictly respected.</translation>
    </message>
    <message id="connector_step_intro_feature_privacy_drive">
        <source>Varnhold does not train its models on your Drive data</source>
        <translation>Varnhold does not train its models on your Drive data</translation>
    </message>
    <message id="connector_step_intro_feature_privacy_gmail">
        <source>Varnhold does not train its models on your Gmail data</source>
        <translation>Varnhold does not train its models on your Gmail data</translation>
    </message>
    <message id="connector_step_intro_feature_privacy_slack">
        <source>Varnhold does not train its models on your Slack data</source>
        <translation>Varnhold does not train its models on your Slack data</translation>
    </message>
    <message id="connector_step_intro_feature_setup_desc">
        <source>Click &quot;Start Connection&quot; to begin setup in your Google Workspace Admin Console.</source>
        <translation>Click &quot;Start Connection&quot; to begin setup in your Google Workspace Admin Console.</translation>
    </message>
    <message id="connector_step_intro_feature_setup_title">
        <source>Google Workspace Console Setup Required</source>
        <translation>Google Workspace Console Setup Required</translation>
    </message>
    <message id="connector_step_intro_feature_slack_new_tab_desc">
        <source>Click &quot;Start Connection&quot; below, then authenticate and agree to the terms of service in the new tab.</source>
        <translation>Click &quot;Start Connection&quot; below, then authenticate and agree to the terms of service in the new tab.</translation>
    </message>
    <message id="connector_step_intro_feature_slack_new_tab_title">
        <source>Slack will open in a new tab</source>
        <translation>Slack will open in a new tab</translation>
    </message>
    <message id="connector_step_intro_gmail_title">
        <source>Getting Started with Varnhold AI on
Google workspace</source>
        <translation>Getting Started with Varnhold AI on
Google workspace</translation>
    </message>
    <message id="connector_step_intro_slack_title">
        <source>Getting Started with Varnhold AI on
Slack</source>
        <translation>Getting Started with Varnhold AI on
Slack</translation>
    </message>
    <message id="connector_step_open_admin_console">
        <source>Open Google Admin Console</source>
        <translation>Open Google Admin Console</translation>
    </message>
    <message id="connector_step_save_config">
        <source>Save the configuration</source>
        <translation>Save the configuration</translation>
    </message>
    <message id="connector_step_select_channels_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="connector_step_select_channels_button_confirm">
        <source>Confirm selection</source>
        <translation>Confirm selection</translation>
    </message>
    <message id="connector_step_select_channels_change_workspace">
        <source>Change your Slack workspace</source>
        <translation>Change your Slack workspace</translation>
    </message>
    <message id="connector_step_select_channels_dropdown_placeholder">
        <source>Search available channels</source>
        <translation>Search available channels</translation>
    </message>
    <message id="connector_step_select_channels_no_channels">
        <source>No channels found. Please invite @VarnholdAI to channels first.</source>
        <translation>No channels found. Please invite @VarnholdAI to channels first.</translation>
    </message>
    <message id="connector_step_select_channels_step1_desc">
        <source>To use Varnhold AI in Slack, invite the Varnhold AI bot to each channel you want to connect.</source>
        <translation>To use Varnhold AI in Slack, invite the Varnhold AI bot to each channel you want to connect.</translation>
    </message>
    <message id="connector_step_select_channels_step1_slack_command">
        <source>In Slack, open the channel and type:</source>
        <translation>In Slack, open the channel and type:</translation>
    </message>
    <message id="connector_step_select_channels_step1_title">
        <source>Invite the Varnhold AI bot to specific channels</source>
        <translation>Invite the Varnhold AI bot to specific channels</translation>
    </message>
    <message id="connector_step_select_channels_step2_desc">
        <source>Then click Refresh below to update the list.
Varnhold AI only accesses messages in channels where it has been invited.</source>
        <translation>Then click Refresh below to update the list.
Varnhold AI only accesses messages in channels where it has been invited.</translation>
    </message>
    <message id="connector_step_select_channels_step2_title">
        <source>Select channels to use with Varnhold AI</source>
        <translation>Select channels to use with Varnhold AI</translation>
    </message>
    <message id="connector_step_select_channels_step3_desc">
        <source>Access follows Slack membership &amp; roles.</source>
        <translation>Access follows Slack membership &amp; roles.</translation>
    </message>
    <message id="connector_step_select_channels_step3_title">
        <source>Use permissions from Slack</source>
        <translation>Use permissions from Slack</translation>
    </message>
    <message id="connector_step_select_channels_subtitle">
        <source>Successfully connected to your Slack workspace</source>
        <translation>Successfully connected to your Slack workspace</translation>
    </message>
    <message id="connector_step_select_channels_title">
        <source>Connect Slack Channels to Varnhold AI</source>
        <translation>Connect Slack Channels to Varnhold AI</translation>
    </message>
    <message id="connector_step_select_drives_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="connector_step_select_drives_button_confirm">
        <source>Confirm selection</source>
        <translation>Confirm selection</translation>
    </message>
    <message id="connector_step_select_drives_desc">
        <source>Connecting more drives helps provide more relevant and useful AI responses</source>
        <translation>Connecting more drives helps provide more relevant and useful AI responses</translation>
    </message>
    <message id="connector_step_select_drives_shared">
        <source>Shared drive content</source>
        <translation>Shared drive content</translation>
    </message>
    <message id="connector_step_select_drives_shared_desc">
        <source>Files in Shared Drives, subject to each member&apos;s access permissions.</source>
        <translation>Files in Shared Drives, subject to each member&apos;s access permissions.</translation>
    </message>
    <message id="connector_step_select_drives_title">
        <source>Select Drives to Connect</source>
        <translation>Select Drives to Connect</translation>
    </message>
    <message id="connector_step_select_drives_user_owned">
        <source>User-owned content</source>
        <translation>User-owned content</translation>
    </message>
    <message id="connector_step_select_drives_user_owned_desc">
        <source>Files in each user&apos;s My Drive.</source>
        <translation>Files in each user&apos;s My Drive.</translation>
    </message>
    <message id="connector_sync_time_estimate">
        <source>This could take a few minutes</source>
        <translation>This could take a few minutes</translation>
    </message>
    <message id="connector_sync_wait_message">
        <source>This could take a few minutes</source>
        <translation>This could take a few minutes</translation>
    </message>
    <message id="connector_time_updated_day">
        <source>Updated a day</source>
        <translation>Updated a day</translation>
    </message>
    <message id="connector_time_updated_days">
        <source>Updated %1 days</source>
        <extracomment>%1: whole days since the last sync (2 or more; 1 uses `connector_time_updated_day`)</extracomment>
        <translation>Updated %1 days</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="connector_time_updated_hour">
        <source>Updated an hour</source>
        <translation>Updated an hour</translation>
    </message>
    <message id="connector_time_updated_hours">
        <source>Updated %1 hours</source>
        <extracomment>%1: whole hours since the last sync (2 to 24; 1 uses `connector_time_updated_hour`)</extracomment>
        <translation>Updated %1 hours</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="connector_time_updated_recently">
        <source>Updated recently</source>
        <translation>Updated recently</translation>
    </message>
    <message id="connector_type_gmail">
        <source>Gmail</source>
        <translation>Gmail</translation>
    </message>
    <message id="connector_type_google_drive">
        <source>Google drive</source>
        <translation>Google drive</translation>
    </message>
    <message id="connector_type_slack">
        <source>Slack</source>
        <translation>Slack</translation>
    </message>
    <message id="context_files_label">
        <source>Context files</source>
        <translation>Context files</translation>
    </message>
    <message id="context_sheet_title">
        <source>Select context files</source>
        <translation>Select context files</translation>
    </message>
    <message id="create_agent_hint_description">
        <source>Describe what this agent does</source>
        <translation>Describe what this agent does</translation>
    </message>
    <message id="create_agent_hint_name">
        <source>Enter agent name</source>
        <translation>Enter agent name</translation>
    </message>
    <message id="create_agent_label_trying_to_achieve">
        <source>What are you trying to achieve?</source>
        <translation>What are you trying to achieve?</translation>
    </message>
    <message id="create_agent_label_working_on">
        <source>What are you working on?</source>
        <translation>What are you working on?</translation>
    </message>
    <message id="create_agent_title">
        <source>Create Agent</source>
        <translation>Create Agent</translation>
    </message>
    <message id="create_new_tag_title">
        <source>Create New Tag</source>
        <translation>Create New Tag</translation>
    </message>
    <message id="delete_config_delete_shared_failed">
        <source>Failed to delete</source>
        <translation>Failed to delete</translation>
    </message>
    <message id="delete_config_delete_shared_message">
        <source>Deleting it will remove it from this shared 
 folder and move it to the Workspace Trash, 
 suspending access for all members.
 Do you want to continue?</source>
        <translation>Deleting it will remove it from this shared 
 folder and move it to the Workspace Trash, 
 suspending access for all members.
 Do you want to continue?</translation>
    </message>
    <message id="delete_config_delete_shared_success_one">
        <source>1 item has been deleted</source>
        <translation>1 item has been deleted</translation>
    </message>
    <message id="delete_config_delete_shared_success_other">
        <source>%1 items have been deleted</source>
        <extracomment>%1: number of items deleted (the `_one` key serves a count of 1)</extracomment>
        <translation>%1 items have been deleted</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_delete_shared_title">
        <source>Delete this item(s)?</source>
        <translation>Delete this item(s)?</translation>
    </message>
    <message id="delete_config_mixed_confirm">
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message id="delete_config_mixed_failed">
        <source>Failed to delete the selected items</source>
        <translation>Failed to delete the selected items</translation>
    </message>
    <message id="delete_config_mixed_success_one">
        <source>1 item has been removed</source>
        <translation>1 item has been removed</translation>
    </message>
    <message id="delete_config_mixed_success_other">
        <source>%1 items have been removed</source>
        <extracomment>%1: number of items removed (the `_one` key serves a count of 1)</extracomment>
        <translation>%1 items have been removed</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_mixed_title">
        <source>Proceed with selected items?</source>
        <translation>Proceed with selected items?</translation>
    </message>
    <message id="delete_config_move_to_trash_confirm">
        <source>Move to trash</source>
        <translation>Move to trash</translation>
    </message>
    <message id="delete_config_move_to_trash_failed">
        <source>Failed to move to trash</source>
        <translation>Failed to move to trash</translation>
    </message>
    <message id="delete_config_move_to_trash_message_one">
        <source>1 item will be permanently deleted after 30 days.</source>
        <translation>1 item will be permanently deleted after 30 days.</translation>
    </message>
    <message id="delete_config_move_to_trash_message_other">
        <source>%1 items will be permanently deleted after 30 days.</source>
        <extracomment>%1: number of items (the `_one` key serves a count of 1)</extracomment>
        <translation>%1 items will be permanently deleted after 30 days.</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_move_to_trash_success_one">
        <source>1 item moved to trash</source>
        <translation>1 item moved to trash</translation>
    </message>
    <message id="delete_config_move_to_trash_success_other">
        <source>%1 items moved to trash</source>
        <extracomment>%1: number of items moved (the `_one` key serves a count of 1)</extracomment>
        <translation>%1 items moved to trash</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="delete_config_move_to_trash_title">
        <source>Move to trash?</source>
        <translation>Move to trash?</translation>
    </message>
    <message id="delete_config_remove_from_list_confirm">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="delete_config_remove_from_list_failed">
        <source>Failed to remove from the list</source>
        <translation>Failed to remove from the list</translation>
    </message>
    <message id="delete_config_remove_from_list_message">
        <source>This will only remove your access. The original file/folder will remain intact, and other members can still access it. You will need to request permission again to regain access.</source>
        <translation>This will only remove your access. The original file/folder will remain intact, and other members can still access it. You will need to request permission again to regain access.</translation>
    </message>
    <message id="delete_config_remove_from_list_success">
        <source>Removed from your list</source>
        <translation>Removed from your list</translation>
    </message>
    <message id="delete_config_remove_from_list_title">
        <source>Remove from your list?</source>
        <translation>Remove from your list?</translation>
    </message>
    <message id="dialog_ai_connector_description">
        <source>Connect Google Drive, Gmail, and Slack so the AI can answer from your workspace data.</source>
        <translation>Connect Google Drive, Gmail, and Slack so the AI can answer from your workspace data.</translation>
    </message>
    <message id="dialog_ai_connector_title">
        <source>AI Connectors</source>
        <translation>AI Connectors</translation>
    </message>
    <message id="dialog_already_built_ai_knowledge">
        <source>You have already built this to AI Knowledge.</source>
        <translation>You have already built this to AI Knowledge.</translation>
    </message>
    <message id="dialog_cancel_invitation_message">
        <source>The invitation link will expire immediately and the member will be removed from the pending list.</source>
        <translation>The invitation link will expire immediately and the member will be removed from the pending list.</translation>
    </message>
    <message id="dialog_cancel_invitation_title">
        <source>Cancel invitation?</source>
        <translation>Cancel invitation?</translation>
    </message>
    <message id="dialog_change_name_title">
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message id="dialog_change_role_title">
        <source>Are you sure you want to change your role to %1?</source>
        <extracomment>%1: label of the new role</extracomment>
        <translation>Are you sure you want to change your role to %1?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_confirm_cancel_upload">
        <source>Cancel upload?</source>
        <translation>Cancel upload?</translation>
    </message>
    <message id="dialog_confirm_cancel_upload_message">
        <source>Your upload is not complete. Would you like to cancel the upload?</source>
        <translation>Your upload is not complete. Would you like to cancel the upload?</translation>
    </message>
    <message id="dialog_delete_agent_title">
        <source>Delete this agent?</source>
        <translation>Delete this agent?</translation>
    </message>
    <message id="dialog_delete_agent_warning">
        <source>Agent %1 will be permanently deleted</source>
        <extracomment>%1: name of the agent</extracomment>
        <translation>Agent %1 will be permanently deleted</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_canvas_title">
        <source>Delete Canvas</source>
        <translation>Delete Canvas</translation>
    </message>
    <message id="dialog_delete_conversation_message">
        <source>Once deleted, it cannot be restored.</source>
        <translation>Once deleted, it cannot be restored.</translation>
    </message>
    <message id="dialog_delete_conversation_title">
        <source>Delete this conversation?</source>
        <translation>Delete this conversation?</translation>
    </message>
    <message id="dialog_delete_conversation_warning">
        <source>This action cannot be undone.</source>
        <translation>This action cannot be undone.</translation>
    </message>
    <message id="dialog_delete_files_my_files">
        <source>My files — %1 item(s)</source>
        <extracomment>%1: number of own files and folders selected, as text</extracomment>
        <translation>My files — %1 item(s)</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_files_shared_files">
        <source>Shared files — %1 item(s)</source>
        <extracomment>%1: number of shared items selected, as text</extracomment>
        <translation>Shared files — %1 item(s)</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_files_title">
        <source>Delete files?</source>
        <translation>Delete files?</translation>
    </message>
    <message id="dialog_delete_files_warning">
        <source>%1 %2 will be permanently deleted. This action cannot be undone.</source>
        <translation>%1 %2 will be permanently deleted. This action cannot be undone.</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_group_title">
        <source>Delete this group?</source>
        <translation>Delete this group?</translation>
    </message>
    <message id="dialog_delete_group_warning">
        <source>Once deleted, it cannot be restored.</source>
        <translation>Once deleted, it cannot be restored.</translation>
    </message>
    <message id="dialog_delete_item_message">
        <source>This %1 will be permanently deleted. This action cannot be undone.</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>This %1 will be permanently deleted. This action cannot be undone.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_item_title">
        <source>Delete this %1?</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>Delete this %1?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_item_warning">
        <source>This %1 will be permanently deleted. This action cannot be undone.</source>
        <translation>This %1 will be permanently deleted. This action cannot be undone.</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_my_files_desc">
        <source>Deleted for everyone and moved to Trash</source>
        <translation>Deleted for everyone and moved to Trash</translation>
    </message>
    <message id="dialog_delete_selected_message">
        <source>%1 %2 will be permanently deleted. This action cannot be undone.</source>
        <extracomment>%1 number of selected items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1 %2 will be permanently deleted. This action cannot be undone.</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="dialog_delete_selected_title">
        <source>Delete selected files?</source>
        <translation>Delete selected files?</translation>
    </message>
    <message id="dialog_delete_shared_files_desc">
        <source>Removed from your list (original remains)</source>
        <translation>Removed from your list (original remains)</translation>
    </message>
    <message id="dialog_delete_tag_message">
        <source>Are you sure you want to delete the tag %1?</source>
        <extracomment>%1: name of the tag</extracomment>
        <translation>Are you sure you want to delete the tag %1?</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_delete_tag_subtitle">
        <source>This action cannot be undone</source>
        <translation>This action cannot be undone</translation>
    </message>
    <message id="dialog_delete_tag_title">
        <source>Delete Tag</source>
        <translation>Delete Tag</translation>
    </message>
    <message id="dialog_delete_tag_warning1">
        <source>This tag will be removed from all associated items</source>
        <translation>This tag will be removed from all associated items</translation>
    </message>
    <message id="dialog_delete_tag_warning2">
        <source>This action is permanent and cannot be reversed</source>
        <translation>This action is permanent and cannot be reversed</translation>
    </message>
    <message id="dialog_discard_changes_confirm">
        <source>Discard changes</source>
        <translation>Discard changes</translation>
    </message>
    <message id="dialog_discard_changes_continue">
        <source>Continue editing</source>
        <translation>Continue editing</translation>
    </message>
    <message id="dialog_discard_changes_message">
        <source>Your unsaved changes will be lost.</source>
        <translation>Your unsaved changes will be lost.</translation>
    </message>
    <message id="dialog_discard_changes_title">
        <source>Discard changes?</source>
        <translation>Discard changes?</translation>
    </message>
    <message id="dialog_empty_trash_message">
        <source>All items will be permanently deleted. This action cannot be undone.</source>
        <translation>All items will be permanently deleted. This action cannot be undone.</translation>
    </message>
    <message id="dialog_empty_trash_title">
        <source>Empty Trash?</source>
        <translation>Empty Trash?</translation>
    </message>
    <message id="dialog_empty_trash_warning">
        <source>This action cannot be undone.</source>
        <translation>This action cannot be undone.</translation>
    </message>
    <message id="dialog_error_title">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="dialog_file_not_accessible_message">
        <source>The file is no longer accessible. It may have been deleted or you may not have permission.</source>
        <translation>The file is no longer accessible. It may have been deleted or you may not have permission.</translation>
    </message>
    <message id="dialog_file_not_accessible_title">
        <source>File not accessible</source>
        <translation>File not accessible</translation>
    </message>
    <message id="dialog_folder_limit_message">
        <source>You can create up to 200 folders only.</source>
        <translation>You can create up to 200 folders only.</translation>
    </message>
    <message id="dialog_folder_limit_title">
        <source>Folder Limit Reached</source>
        <translation>Folder Limit Reached</translation>
    </message>
    <message id="dialog_indexing_all_supported_files">
        <source>Indexing all supported files in this folder…</source>
        <translation>Indexing all supported files in this folder…</translation>
    </message>
    <message id="dialog_not_support_build_ai_knowledge">
        <source>This file type is not suitable for Build AI Knowledge.</source>
        <translation>This file type is not suitable for Build AI Knowledge.</translation>
    </message>
    <message id="dialog_register_failure_message">
        <source>Unable to create an account in the app. Please visit our web platform to create your account using Apple sign-in.</source>
        <translation>Unable to create an account in the app. Please visit our web platform to create your account using Apple sign-in.</translation>
    </message>
    <message id="dialog_register_failure_title">
        <source>Register failure</source>
        <translation>Register failure</translation>
    </message>
    <message id="dialog_remove_member_confirmation">
        <source>Remove this member?</source>
        <translation>Remove this member?</translation>
    </message>
    <message id="dialog_remove_member_title">
        <source>Remove member?</source>
        <translation>Remove member?</translation>
    </message>
    <message id="dialog_remove_member_warning">
        <source>Once removed, it can&apos;t be restored later.</source>
        <translation>Once removed, it can&apos;t be restored later.</translation>
    </message>
    <message id="dialog_restore_files_message">
        <source>%1 %2 will be restored to their original location.</source>
        <translation>%1 %2 will be restored to their original location.</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="dialog_restore_files_title">
        <source>Restore files?</source>
        <translation>Restore files?</translation>
    </message>
    <message id="dialog_restore_item_message">
        <source>This %1 will be restored to its original location.</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>This %1 will be restored to its original location.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_restore_item_title">
        <source>Restore this %1?</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;, also in Korean</extracomment>
        <translation>Restore this %1?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="dialog_restore_selected_message">
        <source>%1 %2 will be restored to their original location.</source>
        <extracomment>%1 number of selected items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1 %2 will be restored to their original location.</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="dialog_restore_selected_title">
        <source>Restore selected files?</source>
        <translation>Restore selected files?</translation>
    </message>
    <message id="dialog_save_file_title">
        <source>Save %1 file</source>
        <translation>Save %1 file</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="dialog_select_files_from_knowledge">
        <source>Select files from Knowledge</source>
        <translation>Select files from Knowledge</translation>
    </message>
    <message id="dialog_select_language_title">
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message id="dialog_select_voice_language_title">
        <source>Select voice language</source>
        <translation>Select voice language</translation>
    </message>
    <message id="dialog_unsaved_changes_message">
        <source>You have unsaved changes. Do you want to leave without saving?</source>
        <translation>You have unsaved changes. Do you want to leave without saving?</translation>
    </message>
    <message id="dialog_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message id="dialog_update_required_message">
        <source>Please update to the latest version of the app to continue using the features.</source>
        <translation>Please update to the latest version of the app to continue using the features.</translation>
    </message>
    <message id="dialog_update_required_title">
        <source>Update Required</source>
        <translation>Update Required</translation>
    </message>
    <message id="dimension_type_activity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="dimension_type_model">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="dimension_type_user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="download_cancelled">
        <source>Download cancelled</source>
        <translation>Download cancelled</translation>
    </message>
    <message id="download_completed_count">
        <source>%1 download completed</source>
        <extracomment>%1: number of completed downloads</extracomment>
        <translation>%1 download completed</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="download_operation_cancelled">
        <source>The download was cancelled.</source>
        <translation>The download was cancelled.</translation>
    </message>
    <message id="drive_upload_description">
        <source>If you&apos;re not ready to upload your own documents yet, try starting with our sample files.</source>
        <translation>If you&apos;re not ready to upload your own documents yet, try starting with our sample files.</translation>
    </message>
    <message id="drive_upload_question">
        <source>Do you have files ready to upload?</source>
        <translation>Do you have files ready to upload?</translation>
    </message>
    <message id="dropdown_select_owner">
        <source>Select owner</source>
        <translation>Select owner</translation>
    </message>
    <message id="emptyOnlyFolderExists">
        <source>This is the only folder there is</source>
        <translation>This is the only folder there is</translation>
    </message>
    <message id="empty_folder_empty">
        <source>This folder is empty</source>
        <translation>This folder is empty</translation>
    </message>
    <message id="empty_items_appear_here">
        <source>Items shared with you will appear here</source>
        <translation>Items shared with you will appear here</translation>
    </message>
    <message id="empty_no_results">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="empty_no_search_results">
        <source>No search results found</source>
        <translation>No search results found</translation>
    </message>
    <message id="empty_no_shared_items">
        <source>No shared items</source>
        <translation>No shared items</translation>
    </message>
    <message id="empty_state_no_conversations">
        <source>No conversations yet</source>
        <translation>No conversations yet</translation>
    </message>
    <message id="empty_state_no_conversations_search">
        <source>No conversations found</source>
        <translation>No conversations found</translation>
    </message>
    <message id="empty_state_search_hint">
        <source>Try a different search term</source>
        <translation>Try a different search term</translation>
    </message>
    <message id="empty_state_start_chat_hint">
        <source>Start a new chat to begin</source>
        <translation>Start a new chat to begin</translation>
    </message>
    <message id="empty_trash_message">
        <source>Items you delete will appear here</source>
        <translation>Items you delete will appear here</translation>
    </message>
    <message id="empty_trash_title">
        <source>Trash is empty</source>
        <translation>Trash is empty</translation>
    </message>
    <message id="empty_try_different_search">
        <source>Try a different search term</source>
        <translation>Try a different search term</translation>
    </message>
    <message id="empty_upload_files_message">
        <source>Upload files to knowledge for AI use</source>
        <translation>Upload files to knowledge for AI use</translation>
    </message>
    <message id="entity_group">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="entity_organization">
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message id="entity_user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="error_add_knowledge_failed">
        <source>Failed to add to knowledge</source>
        <translation>Failed to add to knowledge</translation>
    </message>
    <message id="error_add_tag_failed">
        <source>Failed to add tag</source>
        <translation>Failed to add tag</translation>
    </message>
    <message id="error_age_confirmation_required">
        <source>You must confirm your age to proceed with sign up.</source>
        <translation>You must confirm your age to proceed with sign up.</translation>
    </message>
    <message id="error_agent_history_load_failed">
        <source>Could not load history. Tap to retry.</source>
        <translation>Could not load history. Tap to retry.</translation>
    </message>
    <message id="error_authentication_failed">
        <source>Authentication error. Please try again.</source>
        <translation>Authentication error. Please try again.</translation>
    </message>
    <message id="error_canvas_id_required">
        <source>Canvas ID is required</source>
        <translation>Canvas ID is required</translation>
    </message>
    <message id="error_canvas_list_load_failed">
        <source>Failed to load canvas list</source>
        <translation>Failed to load canvas list</translation>
    </message>
    <message id="error_canvas_not_found">
        <source>Canvas not found</source>
        <translation>Canvas not found</translation>
    </message>
    <message id="error_connector_connection_failed">
        <source>Failed to connect to %1</source>
        <extracomment>%1: the text of `connector_slack`</extracomment>
        <translation>Failed to connect to %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_create_docx_failed">
        <source>Failed to create DOCX file</source>
        <translation>Failed to create DOCX file</translation>
    </message>
    <message id="error_create_folder_failed">
        <source>Failed to create folder</source>
        <translation>Failed to create folder</translation>
    </message>
    <message id="error_create_pdf_failed">
        <source>Failed to create PDF file</source>
        <translation>Failed to create PDF file</translation>
    </message>
    <message id="error_create_tag_failed">
        <source>Failed to create tag</source>
        <translation>Failed to create tag</translation>
    </message>
    <message id="error_delete_conversation_failed">
        <source>Failed to delete conversation</source>
        <translation>Failed to delete conversation</translation>
    </message>
    <message id="error_detail_label">
        <source>Error detail:</source>
        <translation>Error detail:</translation>
    </message>
    <message id="error_disconnect_api_failed">
        <source>Failed to disconnect: %1</source>
        <extracomment>%1: text form of the error raised by the disconnect request</extracomment>
        <translation>Failed to disconnect: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_disconnect_failed">
        <source>Failed to disconnect %1</source>
        <extracomment>%1: display name of the connector</extracomment>
        <translation>Failed to disconnect %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_download_canvas_id_required">
        <source>Cannot download: Canvas ID is required</source>
        <translation>Cannot download: Canvas ID is required</translation>
    </message>
    <message id="error_download_failed">
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message id="error_download_file_failed">
        <source>Failed to download file</source>
        <translation>Failed to download file</translation>
    </message>
    <message id="error_download_file_from_server">
        <source>Failed to download file from server</source>
        <translation>Failed to download file from server</translation>
    </message>
    <message id="error_download_too_large">
        <source>Download stopped: the file is larger than expected. Nothing was saved.</source>
        <translation>Download stopped: the file is larger than expected. Nothing was saved.</translation>
    </message>
    <message id="error_export_failed">
        <source>Export failed</source>
        <translation>Export failed</translation>
    </message>
    <message id="error_export_invalid_response">
        <source>Export failed: Invalid response</source>
        <translation>Export failed: Invalid response</translation>
    </message>
    <message id="error_failed_load_preview">
        <source>Failed to load preview</source>
        <translation>Failed to load preview</translation>
    </message>
    <message id="error_field_max_100_chars">
        <source>Up to 100 characters</source>
        <translation>Up to 100 characters</translation>
    </message>
    <message id="error_field_required">
        <source>This is required field</source>
        <translation>This is required field</translation>
    </message>
    <message id="error_folder_limit_200">
        <source>You can create up to 200 folders only.</source>
        <translation>You can create up to 200 folders only.</translation>
    </message>
    <message id="error_folder_save_failed">
        <source>Could not save folder, please try again</source>
        <translation>Could not save folder, please try again</translation>
    </message>
    <message id="error_generic_try_again">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="error_group_create_failed">
        <source>Failed to create group</source>
        <translation>Failed to create group</translation>
    </message>
    <message id="error_group_delete_failed">
        <source>Failed to delete group</source>
        <translation>Failed to delete group</translation>
    </message>
    <message id="error_group_load_failed">
        <source>Failed to load groups</source>
        <translation>Failed to load groups</translation>
    </message>
    <message id="error_group_members_update_failed">
        <source>Failed to update members</source>
        <translation>Failed to update members</translation>
    </message>
    <message id="error_group_update_failed">
        <source>Failed to update group</source>
        <translation>Failed to update group</translation>
    </message>
    <message id="error_load_channels_failed">
        <source>Failed to load channels: %1</source>
        <extracomment>%1: text form of the error raised while loading the channels</extracomment>
        <translation>Failed to load channels: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_max_folders_reached">
        <source>You can create up to 200 folders only.</source>
        <translation>You can create up to 200 folders only.</translation>
    </message>
    <message id="error_move_circular_dependency">
        <source>Move failed. Circular folder dependency. Target folder is a descendant of one of the folders being moved.</source>
        <translation>Move failed. Circular folder dependency. Target folder is a descendant of one of the folders being moved.</translation>
    </message>
    <message id="error_move_documents_not_found">
        <source>Move failed. Documents not found. One or more document IDs do not exist in the organization.</source>
        <translation>Move failed. Documents not found. One or more document IDs do not exist in the organization.</translation>
    </message>
    <message id="error_move_folder_into_itself">
        <source>Move failed. Cannot move folder into itself. Target folder ID is the same as one of the folders being moved.</source>
        <translation>Move failed. Cannot move folder into itself. Target folder ID is the same as one of the folders being moved.</translation>
    </message>
    <message id="error_move_folders_not_found">
        <source>Move failed. Folders not found. One or more folder IDs do not exist in the organization.</source>
        <translation>Move failed. Folders not found. One or more folder IDs do not exist in the organization.</translation>
    </message>
    <message id="error_move_item_already_in_location">
        <source>The file or folder already exists in this location.</source>
        <translation>The file or folder already exists in this location.</translation>
    </message>
    <message id="error_move_no_items">
        <source>Move failed. No items to move. Both documentIds and folderIds are empty or not provided.</source>
        <translation>Move failed. No items to move. Both documentIds and folderIds are empty or not provided.</translation>
    </message>
    <message id="error_move_permission_denied_document">
        <source>Move failed. Cannot move document. You do not have owner/editor permission on the documents.</source>
        <translation>Move failed. Cannot move document. You do not have owner/editor permission on the documents.</translation>
    </message>
    <message id="error_move_permission_denied_folder">
        <source>Move failed. Cannot move folder. You do not have owner/editor permission on the folders.</source>
        <translation>Move failed. Cannot move folder. You do not have owner/editor permission on the folders.</translation>
    </message>
    <message id="error_move_permission_denied_target">
        <source>Move failed. Cannot move to target folder. You do not have owner/editor permission on the target folder.</source>
        <translation>Move failed. Cannot move to target folder. You do not have owner/editor permission on the target folder.</translation>
    </message>
    <message id="error_move_private_folder_target">
        <source>Shared items cannot be moved to private spaces.</source>
        <translation>Shared items cannot be moved to private spaces.</translation>
    </message>
    <message id="error_move_private_to_public">
        <source>Move failed. You cannot move private folders to public folders.</source>
        <translation>Move failed. You cannot move private folders to public folders.</translation>
    </message>
    <message id="error_move_shared_outside_tree">
        <source>Move failed. Cannot move shared item outside shared tree. Items in a shared folder cannot be moved outside that shared folder tree.</source>
        <translation>Move failed. Cannot move shared item outside shared tree. Items in a shared folder cannot be moved outside that shared folder tree.</translation>
    </message>
    <message id="error_move_shared_to_root">
        <source>Move failed. Cannot move shared item to root. Items in a shared folder cannot be moved to the root folder.</source>
        <translation>Move failed. Cannot move shared item to root. Items in a shared folder cannot be moved to the root folder.</translation>
    </message>
    <message id="error_move_shared_with_me">
        <source>Move failed. Cannot move shared item with me. Items in a shared folder cannot be moved with me.</source>
        <translation>Move failed. Cannot move shared item with me. Items in a shared folder cannot be moved with me.</translation>
    </message>
    <message id="error_no_content_to_download">
        <source>No content to download</source>
        <translation>No content to download</translation>
    </message>
    <message id="error_no_files_upload">
        <source>No files to upload</source>
        <translation>No files to upload</translation>
    </message>
    <message id="error_organization_not_found">
        <source>Organization not found</source>
        <translation>Organization not found</translation>
    </message>
    <message id="error_owned_workspaces_failed">
        <source>The workspaces you own could not be loaded, so nothing was deleted. Please try again.</source>
        <translation>The workspaces you own could not be loaded, so nothing was deleted. Please try again.</translation>
    </message>
    <message id="error_owners_hand_over_failed">
        <source>Your workspaces could not be handed over, so your account was not deleted. Please try again.</source>
        <translation>Your workspaces could not be handed over, so your account was not deleted. Please try again.</translation>
    </message>
    <message id="error_remove_image_failed">
        <source>Failed to remove image. Please try again.</source>
        <translation>Failed to remove image. Please try again.</translation>
    </message>
    <message id="error_rename_conversation_failed">
        <source>Failed to rename conversation</source>
        <translation>Failed to rename conversation</translation>
    </message>
    <message id="error_save_docx_file_failed">
        <source>Failed to save DOCX file</source>
        <translation>Failed to save DOCX file</translation>
    </message>
    <message id="error_save_file_failed">
        <source>Failed to save file</source>
        <translation>Failed to save file</translation>
    </message>
    <message id="error_save_pdf_file_failed">
        <source>Failed to save PDF file</source>
        <translation>Failed to save PDF file</translation>
    </message>
    <message id="error_save_settings_failed">
        <source>Failed to save settings</source>
        <translation>Failed to save settings</translation>
    </message>
    <message id="error_storage_upload_failed">
        <source>Storage upload failed. Please try again.</source>
        <translation>Storage upload failed. Please try again.</translation>
    </message>
    <message id="error_sync_drives_failed">
        <source>Failed to sync drives: %1</source>
        <extracomment>%1: text form of the error raised while saving the drive selection</extracomment>
        <translation>Failed to sync drives: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="error_tag_create_failed">
        <source>Failed to create tag</source>
        <translation>Failed to create tag</translation>
    </message>
    <message id="error_tag_delete_failed">
        <source>Failed to delete tag</source>
        <translation>Failed to delete tag</translation>
    </message>
    <message id="error_tag_exists">
        <source>Tag name already exists</source>
        <translation>Tag name already exists</translation>
    </message>
    <message id="error_tag_load_failed">
        <source>Failed to load tags</source>
        <translation>Failed to load tags</translation>
    </message>
    <message id="error_tag_name_required">
        <source>Tag name is required</source>
        <translation>Tag name is required</translation>
    </message>
    <message id="error_tag_update_failed">
        <source>Failed to update tag</source>
        <translation>Failed to update tag</translation>
    </message>
    <message id="error_type_label">
        <source>[TaskTriggerError]</source>
        <translation>[TaskTriggerError]</translation>
    </message>
    <message id="error_upload_failed">
        <source>Upload failed</source>
        <translation>Upload failed</translation>
    </message>
    <message id="error_upload_image_failed">
        <source>Failed to upload image. Please try again.</source>
        <translation>Failed to upload image. Please try again.</translation>
    </message>
    <message id="file_chooser_address_hint">
        <source>Type a path and press Enter</source>
        <translation>Type a path and press Enter</translation>
    </message>
    <message id="file_chooser_address_missing">
        <source>There is no folder or file at “%1”.</source>
        <extracomment>%1: the path typed into the address field</extracomment>
        <translation>There is no folder or file at “%1”.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="file_chooser_place_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="file_chooser_place_root">
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message id="file_chooser_replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="file_chooser_replace_question">
        <source>“%1” already exists. Replace it?</source>
        <extracomment>%1: the name of the file to save</extracomment>
        <translation>“%1” already exists. Replace it?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="file_not_accessible_dialog_subtitle">
        <source>The file is no longer accessible. It may have been deleted or you may not have permission.</source>
        <translation>The file is no longer accessible. It may have been deleted or you may not have permission.</translation>
    </message>
    <message id="file_not_accessible_dialog_title">
        <source>File not accessible</source>
        <translation>File not accessible</translation>
    </message>
    <message id="file_picker_all_supported_files">
        <source>All supported files</source>
        <translation>All supported files</translation>
    </message>
    <message id="file_type_audio">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="file_type_canvas">
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message id="file_type_code">
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message id="file_type_compressed">
        <source>Compressed</source>
        <translation>Compressed</translation>
    </message>
    <message id="file_type_csv">
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message id="file_type_document">
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message id="file_type_folder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="file_type_image">
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message id="file_type_markdown">
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message id="file_type_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="file_type_pdf">
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message id="file_type_presentation">
        <source>Presentation</source>
        <translation>Presentation</translation>
    </message>
    <message id="file_type_spreadsheet">
        <source>Spreadsheet</source>
        <translation>Spreadsheet</translation>
    </message>
    <message id="file_type_text">
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message id="file_type_video">
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message id="filenameResolution_bannerAmbiguous">
        <source>%1 files with this name are in the knowledge base — confirm which one you meant for &quot;%2&quot;.</source>
        <extracomment>%1 number of candidate files; %2 the file name as the user wrote it</extracomment>
        <translation>%1 files with this name are in the knowledge base — confirm which one you meant for &quot;%2&quot;.</translation>
        <extra-kestrum-args>int text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_bannerPossibleMatch">
        <source>Found a possible match for &quot;%1&quot; — confirm it before I answer.</source>
        <extracomment>%1: the file name as the user wrote it</extracomment>
        <translation>Found a possible match for &quot;%1&quot; — confirm it before I answer.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_bestMatch">
        <source>Best match</source>
        <translation>Best match</translation>
    </message>
    <message id="filenameResolution_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="filenameResolution_cardTitle">
        <source>Select the right file</source>
        <translation>Select the right file</translation>
    </message>
    <message id="filenameResolution_changeSelection">
        <source>Change selection</source>
        <translation>Change selection</translation>
    </message>
    <message id="filenameResolution_confirm">
        <source>Confirm and use this file</source>
        <translation>Confirm and use this file</translation>
    </message>
    <message id="filenameResolution_deleted">
        <source>Deleted</source>
        <translation>Deleted</translation>
    </message>
    <message id="filenameResolution_noAccess">
        <source>No access</source>
        <translation>No access</translation>
    </message>
    <message id="filenameResolution_notFound">
        <source>No file found matching &quot;%1&quot;</source>
        <extracomment>%1: the file name as the user wrote it</extracomment>
        <translation>No file found matching &quot;%1&quot;</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_resolved">
        <source>Resolved — answering using the selection below</source>
        <translation>Resolved — answering using the selection below</translation>
    </message>
    <message id="filenameResolution_sourceChip">
        <source>Source: %1</source>
        <extracomment>%1: name of the file the answer was resolved to</extracomment>
        <translation>Source: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="filenameResolution_subtitlePossibleMatch">
        <source>1 possible match — confirm to continue</source>
        <translation>1 possible match — confirm to continue</translation>
    </message>
    <message id="filenameResolution_subtitleResults">
        <source>%1 results — sorted by relevance to your question</source>
        <extracomment>%1: number of candidate files</extracomment>
        <translation>%1 results — sorted by relevance to your question</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="filenameResolution_useFile">
        <source>Use the file &quot;%1&quot;</source>
        <extracomment>%1: name of the file the user confirmed; the result is sent as the user&apos;s chat message</extracomment>
        <translation>Use the file &quot;%1&quot;</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="form_template_article">
        <source>Article</source>
        <translation>Article</translation>
    </message>
    <message id="form_template_report">
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message id="form_template_script">
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message id="form_template_summary">
        <source>Summary</source>
        <translation>Summary</translation>
    </message>
    <message id="group_create_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="group_create_button_create">
        <source>Create Group</source>
        <translation>Create Group</translation>
    </message>
    <message id="group_create_empty_invite">
        <source>Invite new members to the group</source>
        <translation>Invite new members to the group</translation>
    </message>
    <message id="group_create_empty_no_results">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="group_create_error_name_required">
        <source>Group name is required</source>
        <translation>Group name is required</translation>
    </message>
    <message id="group_create_label_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="group_create_label_member">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="group_create_label_name">
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message id="group_create_placeholder_description">
        <source>Describe the purpose of this group</source>
        <translation>Describe the purpose of this group</translation>
    </message>
    <message id="group_create_placeholder_name">
        <source>Enter group name</source>
        <translation>Enter group name</translation>
    </message>
    <message id="group_create_placeholder_search">
        <source>Search by name or email...</source>
        <translation>Search by name or email...</translation>
    </message>
    <message id="group_create_subtitle">
        <source>Set up a group to manage team permissions</source>
        <translation>Set up a group to manage team permissions</translation>
    </message>
    <message id="group_create_title">
        <source>Create New Group</source>
        <translation>Create New Group</translation>
    </message>
    <message id="group_detail_empty_no_members">
        <source>No members in this group</source>
        <translation>No members in this group</translation>
    </message>
    <message id="group_detail_empty_no_results">
        <source>No members found</source>
        <translation>No members found</translation>
    </message>
    <message id="group_detail_error_load_members">
        <source>Failed to load members</source>
        <translation>Failed to load members</translation>
    </message>
    <message id="group_detail_join_date">
        <source>Join Date: %1</source>
        <extracomment>%1: the member&apos;s join date, formatted</extracomment>
        <translation>Join Date: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="group_detail_member_count">
        <source>%1 members</source>
        <extracomment>%1: number of members of the group</extracomment>
        <translation>%1 members</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_edit_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="group_edit_button_update">
        <source>Update Group</source>
        <translation>Update Group</translation>
    </message>
    <message id="group_edit_error_name_required">
        <source>Group name is required</source>
        <translation>Group name is required</translation>
    </message>
    <message id="group_edit_label_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="group_edit_label_name">
        <source>Group Name</source>
        <translation>Group Name</translation>
    </message>
    <message id="group_edit_placeholder_description">
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message id="group_edit_placeholder_name">
        <source>Enter group name</source>
        <translation>Enter group name</translation>
    </message>
    <message id="group_edit_subtitle">
        <source>Update group information</source>
        <translation>Update group information</translation>
    </message>
    <message id="group_edit_title">
        <source>Edit Group</source>
        <translation>Edit Group</translation>
    </message>
    <message id="group_item_member_plural">
        <source>%1 members</source>
        <extracomment>%1: number of members of the group (2 or more)</extracomment>
        <translation>%1 members</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_item_member_singular">
        <source>%1 member</source>
        <extracomment>%1: number of members of the group (1)</extracomment>
        <translation>%1 member</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_item_no_member">
        <source>No member</source>
        <translation>No member</translation>
    </message>
    <message id="group_item_options">
        <source>Group options</source>
        <translation>Group options</translation>
    </message>
    <message id="group_item_updated_by">
        <source>Updated by: %1</source>
        <extracomment>%1: time of the group&apos;s last update, formatted by time section</extracomment>
        <translation>Updated by: %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="group_manage_members_badge_owner">
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message id="group_manage_members_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="group_manage_members_button_save">
        <source>Save Changes</source>
        <translation>Save Changes</translation>
    </message>
    <message id="group_manage_members_count_selected">
        <source>%1 members selected</source>
        <extracomment>%1: number of selected members</extracomment>
        <translation>%1 members selected</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_manage_members_empty_no_results">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="group_manage_members_label_group_members">
        <source>Group Members</source>
        <translation>Group Members</translation>
    </message>
    <message id="group_manage_members_label_search">
        <source>Search Members</source>
        <translation>Search Members</translation>
    </message>
    <message id="group_manage_members_placeholder_search">
        <source>Search by name or email...</source>
        <translation>Search by name or email...</translation>
    </message>
    <message id="group_manage_members_subtitle">
        <source>Add or remove group members</source>
        <translation>Add or remove group members</translation>
    </message>
    <message id="group_manage_members_title">
        <source>Manage Members</source>
        <translation>Manage Members</translation>
    </message>
    <message id="group_options_menu_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="group_options_menu_edit">
        <source>Edit group</source>
        <translation>Edit group</translation>
    </message>
    <message id="group_options_menu_member">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="group_page_count">
        <source>%1 groups</source>
        <extracomment>%1: number of groups</extracomment>
        <translation>%1 groups</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="group_page_empty_no_groups">
        <source>No groups yet</source>
        <translation>No groups yet</translation>
    </message>
    <message id="group_page_empty_no_results">
        <source>No groups found</source>
        <translation>No groups found</translation>
    </message>
    <message id="group_page_search_placeholder">
        <source>Search groups...</source>
        <translation>Search groups...</translation>
    </message>
    <message id="group_page_title">
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message id="hintEnterEmailAddress">
        <source>Enter email address</source>
        <translation>Enter email address</translation>
    </message>
    <message id="hint_ask_ai">
        <source>Ask %1...</source>
        <extracomment>%1: name of the chosen agent (the text of `label_agent` when it has none) or title of the chosen model</extracomment>
        <translation>Ask %1...</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="hint_conversation_name">
        <source>Enter conversation name</source>
        <translation>Enter conversation name</translation>
    </message>
    <message id="hint_describe_group_purpose">
        <source>Describe the purpose of this group</source>
        <translation>Describe the purpose of this group</translation>
    </message>
    <message id="hint_email">
        <source>Enter your email</source>
        <translation>Enter your email</translation>
    </message>
    <message id="hint_enter_description">
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message id="hint_enter_folder_name">
        <source>Enter folder name</source>
        <translation>Enter folder name</translation>
    </message>
    <message id="hint_enter_group_name">
        <source>Enter group name</source>
        <translation>Enter group name</translation>
    </message>
    <message id="hint_enter_tag_name">
        <source>Enter tag name</source>
        <translation>Enter tag name</translation>
    </message>
    <message id="hint_enter_your_name">
        <source>Enter your name</source>
        <translation>Enter your name</translation>
    </message>
    <message id="hint_search_by_name_email">
        <source>Search by name or email...</source>
        <translation>Search by name or email...</translation>
    </message>
    <message id="hint_search_conversations">
        <source>Search ...</source>
        <translation>Search ...</translation>
    </message>
    <message id="hint_search_files">
        <source>Search files</source>
        <translation>Search files</translation>
    </message>
    <message id="hint_search_general">
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message id="hint_search_member_or_group">
        <source>Search member or group</source>
        <translation>Search member or group</translation>
    </message>
    <message id="hint_search_members">
        <source>Search members...</source>
        <translation>Search members...</translation>
    </message>
    <message id="hint_search_tags">
        <source>Search tags...</source>
        <translation>Search tags...</translation>
    </message>
    <message id="hint_search_trash">
        <source>Search trash...</source>
        <translation>Search trash...</translation>
    </message>
    <message id="hint_search_users">
        <source>Search users</source>
        <translation>Search users</translation>
    </message>
    <message id="hint_select_date_range">
        <source>Select date range</source>
        <translation>Select date range</translation>
    </message>
    <message id="home_knowledge_sheet_title">
        <source>Select a template from Knowledge</source>
        <translation>Select a template from Knowledge</translation>
    </message>
    <message id="home_screen_action_ai_insights_inquiry">
        <source>AI Insights &amp; Inquiry</source>
        <translation>AI Insights &amp; Inquiry</translation>
    </message>
    <message id="home_screen_action_build_knowledge_base">
        <source>Build Team Knowledge Base</source>
        <translation>Build Team Knowledge Base</translation>
    </message>
    <message id="home_screen_action_button_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="home_screen_action_button_start_ai_chat">
        <source>Start AI chat</source>
        <translation>Start AI chat</translation>
    </message>
    <message id="home_screen_action_button_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="home_screen_action_manage_workspace_members">
        <source>Manage workspace members</source>
        <translation>Manage workspace members</translation>
    </message>
    <message id="home_screen_ai_access_invitation_only">
        <source>Only allow access via invitation to use the AI service.</source>
        <translation>Only allow access via invitation to use the AI service.</translation>
    </message>
    <message id="home_screen_button_replay">
        <source>Replay</source>
        <translation>Replay</translation>
    </message>
    <message id="home_screen_button_replay_tutorial">
        <source>Replay tutorial</source>
        <translation>Replay tutorial</translation>
    </message>
    <message id="home_screen_getting_started_guide">
        <source>Getting Started Guide</source>
        <translation>Getting Started Guide</translation>
    </message>
    <message id="home_screen_tutorial_complete_description">
        <source>You&apos;re all set. Here&apos;s what you can do next.</source>
        <translation>You&apos;re all set. Here&apos;s what you can do next.</translation>
    </message>
    <message id="home_screen_tutorial_complete_title">
        <source>Tutorial Complete</source>
        <translation>Tutorial Complete</translation>
    </message>
    <message id="info_deleted_moved_to_trash">
        <source>Deleted items are moved to Trash.</source>
        <translation>Deleted items are moved to Trash.</translation>
    </message>
    <message id="info_removed_from_list">
        <source>Removed from your list. The original stays available to others.</source>
        <translation>Removed from your list. The original stays available to others.</translation>
    </message>
    <message id="info_trash_auto_delete">
        <source>Restore deleted files. Files will be permanently deleted after 30 days.</source>
        <translation>Restore deleted files. Files will be permanently deleted after 30 days.</translation>
    </message>
    <message id="inviteUserToWorkspace">
        <source>Invite a new user to the workspace</source>
        <translation>Invite a new user to the workspace</translation>
    </message>
    <message id="keyring_btn_continue_signed_out">
        <source>Continue signed out</source>
        <translation>Continue signed out</translation>
    </message>
    <message id="keyring_btn_later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="keyring_btn_unlock">
        <source>Unlock keyring</source>
        <translation>Unlock keyring</translation>
    </message>
    <message id="keyring_locked_message">
        <source>Your keyring is locked, so your sign-in cannot be restored. Unlock the keyring to stay signed in.</source>
        <translation>Your keyring is locked, so your sign-in cannot be restored. Unlock the keyring to stay signed in.</translation>
    </message>
    <message id="keyring_token_kept_message">
        <source>Your sign-in could not be removed from the keyring, which may be locked. Unlock the keyring to remove it now; otherwise it is removed at the next start.</source>
        <translation>Your sign-in could not be removed from the keyring, which may be locked. Unlock the keyring to remove it now; otherwise it is removed at the next start.</translation>
    </message>
    <message id="knowledge_filter_tags">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="knowledge_source_my_knowledge">
        <source>My Knowledge</source>
        <translation>My Knowledge</translation>
    </message>
    <message id="knowledge_source_shared_files">
        <source>Shared files</source>
        <translation>Shared files</translation>
    </message>
    <message id="labelBrowseAllForms">
        <source>Browse all forms</source>
        <translation>Browse all forms</translation>
    </message>
    <message id="labelLoading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="labelSelectModel">
        <source>Select model</source>
        <translation>Select model</translation>
    </message>
    <message id="labelSending">
        <source>Sending...</source>
        <translation>Sending...</translation>
    </message>
    <message id="labelStepTwoOfTwo">
        <source>2 of 2</source>
        <translation>2 of 2</translation>
    </message>
    <message id="label_actions">
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message id="label_added">
        <source>Added</source>
        <translation>Added</translation>
    </message>
    <message id="label_admins">
        <source>Admins</source>
        <translation>Admins</translation>
    </message>
    <message id="label_agent">
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message id="label_agent_thinking">
        <source>Thinking…</source>
        <translation>Thinking…</translation>
    </message>
    <message id="label_all_locations">
        <source>All locations</source>
        <translation>All locations</translation>
    </message>
    <message id="label_all_members">
        <source>All members</source>
        <translation>All members</translation>
    </message>
    <message id="label_all_types">
        <source>All types</source>
        <translation>All types</translation>
    </message>
    <message id="label_answer_incomplete">
        <source>Incomplete answer</source>
        <translation>Incomplete answer</translation>
    </message>
    <message id="label_auto_build_ai">
        <source>Auto Build AI Knowledge</source>
        <translation>Auto Build AI Knowledge</translation>
    </message>
    <message id="label_awaiting_access">
        <source>Awaiting access</source>
        <translation>Awaiting access</translation>
    </message>
    <message id="label_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="label_beta">
        <source>BETA</source>
        <translation>BETA</translation>
    </message>
    <message id="label_by_activity">
        <source>By activity</source>
        <translation>By activity</translation>
    </message>
    <message id="label_by_model">
        <source>By model</source>
        <translation>By model</translation>
    </message>
    <message id="label_by_user">
        <source>By user</source>
        <translation>By user</translation>
    </message>
    <message id="label_canvas">
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message id="label_chatting">
        <source>Chatting</source>
        <translation>Chatting</translation>
    </message>
    <message id="label_client_id">
        <source>Client ID</source>
        <translation>Client ID</translation>
    </message>
    <message id="label_confirm_age_checkbox">
        <source>I confirm that I am 14 years of age or older</source>
        <translation>I confirm that I am 14 years of age or older</translation>
    </message>
    <message id="label_conversation">
        <source>Conversation</source>
        <translation>Conversation</translation>
    </message>
    <message id="label_conversation_default">
        <source>New Conversation</source>
        <translation>New Conversation</translation>
    </message>
    <message id="label_conversation_drawer">
        <source>Conversation history</source>
        <translation>Conversation history</translation>
    </message>
    <message id="label_count_items">
        <source>%1 items</source>
        <extracomment>%1: number of selected items</extracomment>
        <translation>%1 items</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_create_canvas">
        <source>Create Canvas</source>
        <translation>Create Canvas</translation>
    </message>
    <message id="label_current">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="label_current_tags_count">
        <source>Current Tags(%1)</source>
        <extracomment>%1: number of tags currently assigned</extracomment>
        <translation>Current Tags(%1)</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_danger_zone">
        <source>Danger zone</source>
        <translation>Danger zone</translation>
    </message>
    <message id="label_data_analysis_result">
        <source>RESULT</source>
        <translation>RESULT</translation>
    </message>
    <message id="label_date_range">
        <source>Date range</source>
        <translation>Date range</translation>
    </message>
    <message id="label_draft">
        <source>Draft</source>
        <translation>Draft</translation>
    </message>
    <message id="label_drive">
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message id="label_error_detail">
        <source>Error detail:</source>
        <translation>Error detail:</translation>
    </message>
    <message id="label_file_type">
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message id="label_file_type_csv">
        <source>CSV File</source>
        <translation>CSV File</translation>
    </message>
    <message id="label_file_type_excel">
        <source>Excel Spreadsheet</source>
        <translation>Excel Spreadsheet</translation>
    </message>
    <message id="label_file_type_generic">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="label_file_type_json">
        <source>JSON File</source>
        <translation>JSON File</translation>
    </message>
    <message id="label_file_type_markdown">
        <source>Markdown File</source>
        <translation>Markdown File</translation>
    </message>
    <message id="label_file_type_pdf">
        <source>PDF Document</source>
        <translation>PDF Document</translation>
    </message>
    <message id="label_file_type_powerpoint">
        <source>PowerPoint Presentation</source>
        <translation>PowerPoint Presentation</translation>
    </message>
    <message id="label_file_type_text">
        <source>Text File</source>
        <translation>Text File</translation>
    </message>
    <message id="label_file_type_word">
        <source>Word Document</source>
        <translation>Word Document</translation>
    </message>
    <message id="label_files">
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message id="label_files_selected_count">
        <source>%1 files selected</source>
        <extracomment>%1: number of selected files</extracomment>
        <translation>%1 files selected</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_filter">
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message id="label_filter_by_type">
        <source>Filter by type</source>
        <translation>Filter by type</translation>
    </message>
    <message id="label_folder_name">
        <source>Folder name</source>
        <translation>Folder name</translation>
    </message>
    <message id="label_form_templates">
        <source>Form templates</source>
        <translation>Form templates</translation>
    </message>
    <message id="label_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="label_general_access">
        <source>General access</source>
        <translation>General access</translation>
    </message>
    <message id="label_generating">
        <source>Generating</source>
        <translation>Generating</translation>
    </message>
    <message id="label_generating_canvas">
        <source>Generating canvas...</source>
        <translation>Generating canvas...</translation>
    </message>
    <message id="label_getting_started_guide">
        <source>Getting Started Guide</source>
        <translation>Getting Started Guide</translation>
    </message>
    <message id="label_getting_started_progress">
        <source>%1 / %2 Completed</source>
        <extracomment>%1 completed tasks; %2 all tasks</extracomment>
        <translation>%1 / %2 Completed</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="label_group_member_count">
        <source>Group • %1 people</source>
        <extracomment>%1: number of members of the group</extracomment>
        <translation>Group • %1 people</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_inherit_desc">
        <source>Share with same people as parent folder</source>
        <translation>Share with same people as parent folder</translation>
    </message>
    <message id="label_inherit_from_parent">
        <source>Inherit from parent</source>
        <translation>Inherit from parent</translation>
    </message>
    <message id="label_invited">
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
    <message id="label_items_selected_count">
        <source>%1 selected</source>
        <extracomment>%1: number of selected items</extracomment>
        <translation>%1 selected</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_knowledge">
        <source>Knowledge</source>
        <translation>Knowledge</translation>
    </message>
    <message id="label_knowledge_empty_state">
        <source>Click the + to upload files, you can enable AI to process and extract insights</source>
        <translation>Click the + to upload files, you can enable AI to process and extract insights</translation>
    </message>
    <message id="label_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="label_leave_or_delete_workspace">
        <source>Leave or delete workspace</source>
        <translation>Leave or delete workspace</translation>
    </message>
    <message id="label_loading">
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message id="label_loading_more_conversations">
        <source>Loading more conversations...</source>
        <translation>Loading more conversations...</translation>
    </message>
    <message id="label_loading_more_messages">
        <source>Loading more messages...</source>
        <translation>Loading more messages...</translation>
    </message>
    <message id="label_member">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="label_members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="label_more_options">
        <source>More options</source>
        <translation>More options</translation>
    </message>
    <message id="label_new_badge">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="label_new_conversation">
        <source>New Conversation</source>
        <translation>New Conversation</translation>
    </message>
    <message id="label_no_results">
        <source>No results found</source>
        <translation>No results found</translation>
    </message>
    <message id="label_nothing_available">
        <source>Nothing available</source>
        <translation>Nothing available</translation>
    </message>
    <message id="label_open_conversation_drawer">
        <source>Open conversation history</source>
        <translation>Open conversation history</translation>
    </message>
    <message id="label_organization">
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message id="label_paragraph">
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message id="label_permissions">
        <source>Permissions</source>
        <translation>Permissions</translation>
    </message>
    <message id="label_popular">
        <source>Popular</source>
        <translation>Popular</translation>
    </message>
    <message id="label_preset_templates">
        <source>Preset templates</source>
        <translation>Preset templates</translation>
    </message>
    <message id="label_privacy_policy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="label_private">
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message id="label_private_desc">
        <source>Only you can access this folder</source>
        <translation>Only you can access this folder</translation>
    </message>
    <message id="label_recent">
        <source>Recents</source>
        <translation>Recents</translation>
    </message>
    <message id="label_related">
        <source>Related</source>
        <translation>Related</translation>
    </message>
    <message id="label_scroll_to_end">
        <source>Scroll to the end</source>
        <translation>Scroll to the end</translation>
    </message>
    <message id="label_search_conversations">
        <source>Search conversations</source>
        <translation>Search conversations</translation>
    </message>
    <message id="label_see_all_results">
        <source>See all results</source>
        <translation>See all results</translation>
    </message>
    <message id="label_select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="label_shared">
        <source>Shared</source>
        <translation>Shared</translation>
    </message>
    <message id="label_shared_with_me">
        <source>Shared with me</source>
        <translation>Shared with me</translation>
    </message>
    <message id="label_slack_workspace">
        <source>Slack Workspace</source>
        <translation>Slack Workspace</translation>
    </message>
    <message id="label_slide_pagination">
        <source>%1 of %2</source>
        <extracomment>%1 number of the shown slide, counted from 1; %2 number of slides</extracomment>
        <translation>%1 of %2</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="label_slides_count">
        <source>%1 slides</source>
        <extracomment>%1: number of slides</extracomment>
        <translation>%1 slides</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="label_source">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="label_sources">
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message id="label_status_filter">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="label_suggested_follow_ups">
        <source>Suggested follow-ups</source>
        <translation>Suggested follow-ups</translation>
    </message>
    <message id="label_switch_workspace">
        <source>Switch workspace</source>
        <translation>Switch workspace</translation>
    </message>
    <message id="label_tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="label_tag_name">
        <source>Tag Name</source>
        <translation>Tag Name</translation>
    </message>
    <message id="label_tags">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="label_template">
        <source>Template</source>
        <translation>Template</translation>
    </message>
    <message id="label_template_source">
        <source>Template source</source>
        <translation>Template source</translation>
    </message>
    <message id="label_terms_of_service">
        <source>Terms of service</source>
        <translation>Terms of service</translation>
    </message>
    <message id="label_trash">
        <source>Trash</source>
        <translation>Trash</translation>
    </message>
    <message id="label_type">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="label_unnamed_file">
        <source>Unnamed</source>
        <translation>Unnamed</translation>
    </message>
    <message id="label_untitled">
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message id="label_untitled_conversation">
        <source>Untitled Conversation</source>
        <translation>Untitled Conversation</translation>
    </message>
    <message id="label_updated">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="label_workspace_image">
        <source>Workspace image</source>
        <translation>Workspace image</translation>
    </message>
    <message id="label_workspace_name">
        <source>Workspace Name</source>
        <translation>Workspace Name</translation>
    </message>
    <message id="label_workspaces">
        <source>Workspaces</source>
        <translation>Workspaces</translation>
    </message>
    <message id="language_english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="language_korean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="member_row_assigned_groups">
        <source>Assigned Groups</source>
        <translation>Assigned Groups</translation>
    </message>
    <message id="member_row_cancel_invite">
        <source>Cancel Invite</source>
        <translation>Cancel Invite</translation>
    </message>
    <message id="member_row_default_role">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="member_row_group_plural">
        <source>%1 Groups</source>
        <extracomment>%1: number of the member&apos;s groups, as text</extracomment>
        <translation>%1 Groups</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="member_row_group_singular">
        <source>%1 Group</source>
        <extracomment>%1: number of the member&apos;s groups, as text</extracomment>
        <translation>%1 Group</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="member_row_inviting_status">
        <source>Inviting...</source>
        <translation>Inviting...</translation>
    </message>
    <message id="member_row_no_groups">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="member_row_pending_status">
        <source>(Pending)</source>
        <translation>(Pending)</translation>
    </message>
    <message id="member_row_remove">
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message id="member_row_you_indicator">
        <source>(you)</source>
        <translation>(you)</translation>
    </message>
    <message id="menu_add_ai_ready_files">
        <source>Add AI ready files</source>
        <translation>Add AI ready files</translation>
    </message>
    <message id="menu_change_name">
        <source>Change name</source>
        <translation>Change name</translation>
    </message>
    <message id="menu_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="menu_delete_description">
        <source>Permanently remove this item</source>
        <translation>Permanently remove this item</translation>
    </message>
    <message id="menu_download">
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message id="menu_edit_tags">
        <source>Edit tags</source>
        <translation>Edit tags</translation>
    </message>
    <message id="menu_move_to">
        <source>Move to</source>
        <translation>Move to</translation>
    </message>
    <message id="menu_overview">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="menu_privacy_policy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="menu_recent_activity">
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
    <message id="menu_remove_from_list">
        <source>Remove from list</source>
        <translation>Remove from list</translation>
    </message>
    <message id="menu_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="menu_report_problem">
        <source>Report a Problem</source>
        <translation>Report a Problem</translation>
    </message>
    <message id="menu_restore">
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message id="menu_restore_description">
        <source>Move back to original location</source>
        <translation>Move back to original location</translation>
    </message>
    <message id="menu_search_ai_ready">
        <source>Search AI ready</source>
        <translation>Search AI ready</translation>
    </message>
    <message id="menu_select_from_knowledge">
        <source>Select from Knowledge</source>
        <translation>Select from Knowledge</translation>
    </message>
    <message id="menu_share">
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message id="menu_tag">
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message id="menu_team_members">
        <source>Team members</source>
        <translation>Team members</translation>
    </message>
    <message id="menu_terms_of_use">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="menu_upload_your_own">
        <source>Upload your own</source>
        <translation>Upload your own</translation>
    </message>
    <message id="menu_usage_analytics">
        <source>Usage analytics</source>
        <translation>Usage analytics</translation>
    </message>
    <message id="menu_usage_breakdown">
        <source>Usage breakdown</source>
        <translation>Usage breakdown</translation>
    </message>
    <message id="menu_web">
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message id="message_no_canvas">
        <source>No canvas in this conversation</source>
        <translation>No canvas in this conversation</translation>
    </message>
    <message id="message_permission_revoked">
        <source>Permission removed, your permission to access this function has been revoked.</source>
        <translation>Permission removed, your permission to access this function has been revoked.</translation>
    </message>
    <message id="message_update_plan_credits_insufficient">
        <source>Please update plan to continue using AI service.</source>
        <translation>Please update plan to continue using AI service.</translation>
    </message>
    <message id="model_selector_ai_models">
        <source>AI Models</source>
        <translation>AI Models</translation>
    </message>
    <message id="move_items_to_title">
        <source>Move %1 items to</source>
        <extracomment>%1: number of items being moved</extracomment>
        <translation>Move %1 items to</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="msg_resend_in_with_seconds">
        <source>Resend in %1s</source>
        <extracomment>%1: seconds left before a new code may be requested</extracomment>
        <translation>Resend in %1s</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="msg_tasks_completed">
        <source>%1 / %2 Completed</source>
        <translation>%1 / %2 Completed</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="nav_account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="nav_agents">
        <source>Agents</source>
        <translation>Agents</translation>
    </message>
    <message id="nav_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="nav_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="nav_knowledge">
        <source>Knowledge</source>
        <translation>Knowledge</translation>
    </message>
    <message id="no_more_tags_available">
        <source>No more tags available</source>
        <translation>No more tags available</translation>
    </message>
    <message id="no_sound_device">
        <source>No sound device is available</source>
        <translation>No sound device is available</translation>
    </message>
    <message id="no_suggestions_yet">
        <source>No suggestions yet</source>
        <translation>No suggestions yet</translation>
    </message>
    <message id="no_tags_assigned">
        <source>No tags assigned yet</source>
        <translation>No tags assigned yet</translation>
    </message>
    <message id="no_tags_available">
        <source>No tags available</source>
        <translation>No tags available</translation>
    </message>
    <message id="no_tags_found">
        <source>No tags found</source>
        <translation>No tags found</translation>
    </message>
    <message id="page_title_coming_soon">
        <source>Coming Soon</source>
        <translation>Coming Soon</translation>
    </message>
    <message id="page_title_profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="page_title_setting">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="pdf_page_number">
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="period_last_30_days">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="period_last_7_days">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="period_last_90_days">
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message id="period_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="period_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="permission_editor">
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message id="permission_inherit_description">
        <source>Share with same people as parent folder</source>
        <translation>Share with same people as parent folder</translation>
    </message>
    <message id="permission_inherit_from_parent">
        <source>Inherit from parent</source>
        <translation>Inherit from parent</translation>
    </message>
    <message id="permission_inherit_subtitle">
        <source>Share with same people as parent folder</source>
        <translation>Share with same people as parent folder</translation>
    </message>
    <message id="permission_inherit_title">
        <source>Inherit from parent</source>
        <translation>Inherit from parent</translation>
    </message>
    <message id="permission_owner">
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message id="permission_private">
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message id="permission_private_description">
        <source>Only you can access this folder</source>
        <translation>Only you can access this folder</translation>
    </message>
    <message id="permission_private_subtitle">
        <source>Only you can access this folder</source>
        <translation>Only you can access this folder</translation>
    </message>
    <message id="permission_private_title">
        <source>Private</source>
        <translation>Private</translation>
    </message>
    <message id="permission_viewer">
        <source>Viewer</source>
        <translation>Viewer</translation>
    </message>
    <message id="preview_file_too_large">
        <source>File Too Large to Preview</source>
        <translation>File Too Large to Preview</translation>
    </message>
    <message id="preview_not_supported">
        <source>Preview is not available for this file type</source>
        <translation>Preview is not available for this file type</translation>
    </message>
    <message id="profile_bottom_sheet_change_owner">
        <source>Change Owner</source>
        <translation>Change Owner</translation>
    </message>
    <message id="profile_bottom_sheet_change_owner_desc">
        <source>Select a new owner for &quot;%1&quot;.</source>
        <extracomment>%1: name of the workspace; the English word &quot;Workspace&quot; when it has none</extracomment>
        <translation>Select a new owner for &quot;%1&quot;.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="profile_bottom_sheet_delete_instructions">
        <source>You can delete any workspace or transfer ownership to another member. Transferring ownership will also transfer all associated files to the new owner.</source>
        <translation>You can delete any workspace or transfer ownership to another member. Transferring ownership will also transfer all associated files to the new owner.</translation>
    </message>
    <message id="profile_bottom_sheet_delete_review">
        <source>Please review your owned workspaces before leaving.</source>
        <translation>Please review your owned workspaces before leaving.</translation>
    </message>
    <message id="profile_bottom_sheet_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="profile_btn_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="profile_btn_change">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="profile_btn_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="profile_btn_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="profile_btn_delete_permanently">
        <source>Permanently Delete Account</source>
        <translation>Permanently Delete Account</translation>
    </message>
    <message id="profile_btn_log_out">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="profile_btn_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="profile_btn_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="profile_btn_upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="profile_coming_soon">
        <source>Coming Soon</source>
        <translation>Coming Soon</translation>
    </message>
    <message id="profile_default_workspace">
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
    <message id="profile_delete_account">
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message id="profile_delete_account_desc">
        <source>and delete all associated data</source>
        <translation>and delete all associated data</translation>
    </message>
    <message id="profile_dialog_account_deleted_subtitle">
        <source>Thank you for using our service</source>
        <translation>Thank you for using our service</translation>
    </message>
    <message id="profile_dialog_account_deleted_title">
        <source>Your account is deleted</source>
        <translation>Your account is deleted</translation>
    </message>
    <message id="profile_dialog_delete_account_desc">
        <source>This action is permanent and cannot be undone. Your account and any workspaces you own will be deleted, file ownership will be transferred to the workspace owners, and you will lose access to all linked workspaces. To confirm deletion, please enter your account email.</source>
        <translation>This action is permanent and cannot be undone. Your account and any workspaces you own will be deleted, file ownership will be transferred to the workspace owners, and you will lose access to all linked workspaces. To confirm deletion, please enter your account email.</translation>
    </message>
    <message id="profile_dialog_delete_account_title">
        <source>Delete your entire account permanently?</source>
        <translation>Delete your entire account permanently?</translation>
    </message>
    <message id="profile_dialog_error">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="profile_error_delete_account">
        <source>Failed to delete account. Please try again.</source>
        <translation>Failed to delete account. Please try again.</translation>
    </message>
    <message id="profile_error_load_member_counts">
        <source>Failed to load member counts.</source>
        <translation>Failed to load member counts.</translation>
    </message>
    <message id="profile_error_load_members">
        <source>Failed to load members.</source>
        <translation>Failed to load members.</translation>
    </message>
    <message id="profile_error_no_eligible_members">
        <source>No eligible members to transfer ownership.</source>
        <translation>No eligible members to transfer ownership.</translation>
    </message>
    <message id="profile_error_update_name">
        <source>Failed to update name. Please try again.</source>
        <translation>Failed to update name. Please try again.</translation>
    </message>
    <message id="profile_error_upload_image">
        <source>Failed to upload image. Please try again.</source>
        <translation>Failed to upload image. Please try again.</translation>
    </message>
    <message id="profile_hint_enter_name">
        <source>Enter your name</source>
        <translation>Enter your name</translation>
    </message>
    <message id="profile_label_account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="profile_label_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="profile_label_image">
        <source>Profile image</source>
        <translation>Profile image</translation>
    </message>
    <message id="profile_label_member">
        <source>member</source>
        <translation>member</translation>
    </message>
    <message id="profile_label_members">
        <source>members</source>
        <translation>members</translation>
    </message>
    <message id="profile_label_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="profile_label_owner">
        <source>Owner : %1</source>
        <extracomment>%1: name of the workspace owner; empty text when unknown</extracomment>
        <translation>Owner : %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="profile_label_workspaces_owned">
        <source>Workspaces you own</source>
        <translation>Workspaces you own</translation>
    </message>
    <message id="profile_language_english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="profile_language_korean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="profile_page_title">
        <source>My account</source>
        <translation>My account</translation>
    </message>
    <message id="profile_privacy_policy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="profile_remove_image">
        <source>Remove image</source>
        <translation>Remove image</translation>
    </message>
    <message id="profile_report_problem">
        <source>Report a Problem</source>
        <translation>Report a Problem</translation>
    </message>
    <message id="profile_select_placeholder">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="profile_terms_of_use">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="profile_validation_name_empty">
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message id="profile_validation_name_length">
        <source>Name cannot exceed 50 characters</source>
        <translation>Name cannot exceed 50 characters</translation>
    </message>
    <message id="profile_voice_language">
        <source>Voice language</source>
        <translation>Voice language</translation>
    </message>
    <message id="quick_action_action_items_label">
        <source>Action Items</source>
        <translation>Action Items</translation>
    </message>
    <message id="quick_action_action_items_prompt">
        <source>Extract action items and organize them by person in charge.</source>
        <translation>Extract action items and organize them by person in charge.</translation>
    </message>
    <message id="quick_action_chat_summary_label">
        <source>Chat Summary</source>
        <translation>Chat Summary</translation>
    </message>
    <message id="quick_action_chat_summary_prompt">
        <source>Summarize the core contents of the conversation.</source>
        <translation>Summarize the core contents of the conversation.</translation>
    </message>
    <message id="quick_action_data_analysis_label">
        <source>Data Analysis</source>
        <translation>Data Analysis</translation>
    </message>
    <message id="quick_action_data_analysis_prompt">
        <source>Analyze the data in the Excel file and tell me the insights.</source>
        <translation>Analyze the data in the Excel file and tell me the insights.</translation>
    </message>
    <message id="quick_action_execution_plan_label">
        <source>Execution Plan</source>
        <translation>Execution Plan</translation>
    </message>
    <message id="quick_action_execution_plan_prompt">
        <source>Create a specific execution plan based on the document.</source>
        <translation>Create a specific execution plan based on the document.</translation>
    </message>
    <message id="quick_action_extract_core_goals_label">
        <source>Extract Core Goals</source>
        <translation>Extract Core Goals</translation>
    </message>
    <message id="quick_action_extract_core_goals_prompt">
        <source>Organize the core goals and priorities from the document.</source>
        <translation>Organize the core goals and priorities from the document.</translation>
    </message>
    <message id="quick_action_faq_generation_label">
        <source>FAQ Generation</source>
        <translation>FAQ Generation</translation>
    </message>
    <message id="quick_action_faq_generation_prompt">
        <source>Create 5 frequently asked questions and answers based on the document.</source>
        <translation>Create 5 frequently asked questions and answers based on the document.</translation>
    </message>
    <message id="quick_action_file_description_label">
        <source>File Description</source>
        <translation>File Description</translation>
    </message>
    <message id="quick_action_file_description_prompt">
        <source>Explain the file.</source>
        <translation>Explain the file.</translation>
    </message>
    <message id="quick_action_financial_analysis_label">
        <source>Financial Analysis</source>
        <translation>Financial Analysis</translation>
    </message>
    <message id="quick_action_financial_analysis_prompt">
        <source>Analyze the financial data in the document and suggest improvement plans.</source>
        <translation>Analyze the financial data in the document and suggest improvement plans.</translation>
    </message>
    <message id="quick_action_follow_up_action_label">
        <source>Follow-up Action</source>
        <translation>Follow-up Action</translation>
    </message>
    <message id="quick_action_follow_up_action_prompt">
        <source>Analyze the file and suggest follow-up actions.</source>
        <translation>Analyze the file and suggest follow-up actions.</translation>
    </message>
    <message id="quick_action_improvement_suggestion_label">
        <source>Improvement Suggestion</source>
        <translation>Improvement Suggestion</translation>
    </message>
    <message id="quick_action_improvement_suggestion_prompt">
        <source>Suggest 3 directions for improvement for this document.</source>
        <translation>Suggest 3 directions for improvement for this document.</translation>
    </message>
    <message id="quick_action_insights_label">
        <source>Insights</source>
        <translation>Insights</translation>
    </message>
    <message id="quick_action_insights_prompt">
        <source>Analyze the main data of the document and tell me the insights.</source>
        <translation>Analyze the main data of the document and tell me the insights.</translation>
    </message>
    <message id="quick_action_key_clauses_label">
        <source>Key Clauses</source>
        <translation>Key Clauses</translation>
    </message>
    <message id="quick_action_key_clauses_prompt">
        <source>Inform me of the key clauses and precautions in the document.</source>
        <translation>Inform me of the key clauses and precautions in the document.</translation>
    </message>
    <message id="quick_action_keyword_extraction_label">
        <source>Keyword Extraction</source>
        <translation>Keyword Extraction</translation>
    </message>
    <message id="quick_action_keyword_extraction_prompt">
        <source>Extract key keywords and concepts from the PDF.</source>
        <translation>Extract key keywords and concepts from the PDF.</translation>
    </message>
    <message id="quick_action_omission_check_label">
        <source>Omission Check</source>
        <translation>Omission Check</translation>
    </message>
    <message id="quick_action_omission_check_prompt">
        <source>Let me know if anything seems missing or needs supplement in the document.</source>
        <translation>Let me know if anything seems missing or needs supplement in the document.</translation>
    </message>
    <message id="quick_action_presentation_script_label">
        <source>Presentation Script</source>
        <translation>Presentation Script</translation>
    </message>
    <message id="quick_action_presentation_script_prompt">
        <source>Create a presentation script based on the presentation materials.</source>
        <translation>Create a presentation script based on the presentation materials.</translation>
    </message>
    <message id="quick_action_risk_analysis_label">
        <source>Risk Analysis</source>
        <translation>Risk Analysis</translation>
    </message>
    <message id="quick_action_risk_analysis_prompt">
        <source>Inform me of potential risks and countermeasures in the document.</source>
        <translation>Inform me of potential risks and countermeasures in the document.</translation>
    </message>
    <message id="quick_action_suggest_next_question_label">
        <source>Suggest Next Question</source>
        <translation>Suggest Next Question</translation>
    </message>
    <message id="quick_action_suggest_next_question_prompt">
        <source>Suggest 3 additional questions that would be good to check based on the conversation.</source>
        <translation>Suggest 3 additional questions that would be good to check based on the conversation.</translation>
    </message>
    <message id="quick_action_summarize_label">
        <source>Summarize</source>
        <translation>Summarize</translation>
    </message>
    <message id="quick_action_summarize_prompt">
        <source>Summarize the core points of the document.</source>
        <translation>Summarize the core points of the document.</translation>
    </message>
    <message id="quick_action_summary_report_label">
        <source>Summary Report</source>
        <translation>Summary Report</translation>
    </message>
    <message id="quick_action_summary_report_prompt">
        <source>Summarize the main points of the document into 3 lines for reporting.</source>
        <translation>Summarize the main points of the document into 3 lines for reporting.</translation>
    </message>
    <message id="rag_progress_empty_subtitle">
        <source>Files being processed by AI will appear here</source>
        <translation>Files being processed by AI will appear here</translation>
    </message>
    <message id="rag_progress_empty_title">
        <source>No files in progress</source>
        <translation>No files in progress</translation>
    </message>
    <message id="rag_progress_title">
        <source>RAG Progress</source>
        <translation>RAG Progress</translation>
    </message>
    <message id="rag_status_ai_ready">
        <source>AI ready</source>
        <translation>AI ready</translation>
    </message>
    <message id="rag_status_failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="rag_status_in_queue">
        <source>In queue</source>
        <translation>In queue</translation>
    </message>
    <message id="rag_status_no_label">
        <source>No Label</source>
        <translation>No Label</translation>
    </message>
    <message id="rag_status_processing">
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message id="rag_status_unsupported">
        <source>Unsupported</source>
        <translation>Unsupported</translation>
    </message>
    <message id="section_connectors">
        <source>Connectors</source>
        <translation>Connectors</translation>
    </message>
    <message id="section_danger_zone">
        <source>Danger zone</source>
        <translation>Danger zone</translation>
    </message>
    <message id="section_full_read">
        <source>Full Read</source>
        <translation>Full Read</translation>
    </message>
    <message id="section_smart_search">
        <source>Smart search</source>
        <translation>Smart search</translation>
    </message>
    <message id="section_web_search">
        <source>Web search</source>
        <translation>Web search</translation>
    </message>
    <message id="setting_ai_connectors">
        <source>AI Connectors</source>
        <translation>AI Connectors</translation>
    </message>
    <message id="setting_ai_connectors_desc">
        <source>Connect AI services</source>
        <translation>Connect AI services</translation>
    </message>
    <message id="setting_audit_log">
        <source>Audit log</source>
        <translation>Audit log</translation>
    </message>
    <message id="setting_audit_log_desc">
        <source>Track and review all actions</source>
        <translation>Track and review all actions</translation>
    </message>
    <message id="setting_danger_btn_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="setting_danger_btn_leave">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="setting_danger_btn_leave_workspace">
        <source>Leave workspace</source>
        <translation>Leave workspace</translation>
    </message>
    <message id="setting_danger_sheet_btn_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="setting_danger_sheet_btn_logout">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="setting_danger_sheet_delete_account_subtitle">
        <source>and delete all associated data</source>
        <translation>and delete all associated data</translation>
    </message>
    <message id="setting_danger_sheet_delete_account_title">
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message id="setting_danger_sheet_language_english">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="setting_danger_sheet_language_korean">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="setting_danger_sheet_language_select">
        <source>Select Language</source>
        <translation>Select Language</translation>
    </message>
    <message id="setting_danger_sheet_language_title">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="setting_danger_sheet_privacy_policy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="setting_danger_sheet_privacy_title">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="setting_danger_sheet_report_problem">
        <source>Report a Problem</source>
        <translation>Report a Problem</translation>
    </message>
    <message id="setting_danger_sheet_report_subject">
        <source>Report a Problem</source>
        <translation>Report a Problem</translation>
    </message>
    <message id="setting_danger_sheet_section_profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="setting_danger_sheet_terms_of_use">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="setting_danger_sheet_terms_title">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="setting_delete_leave_btn_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="setting_delete_leave_btn_next">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="setting_delete_leave_desc">
        <source>You can leave this workspace or delete it permanently.</source>
        <translation>You can leave this workspace or delete it permanently.</translation>
    </message>
    <message id="setting_delete_leave_hint">
        <source>Select an option</source>
        <translation>Select an option</translation>
    </message>
    <message id="setting_delete_leave_label_workspace">
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
    <message id="setting_delete_leave_option_delete">
        <source>Delete workspace</source>
        <translation>Delete workspace</translation>
    </message>
    <message id="setting_delete_leave_option_leave">
        <source>Leave workspace</source>
        <translation>Leave workspace</translation>
    </message>
    <message id="setting_delete_leave_title">
        <source>Leave or delete workspace</source>
        <translation>Leave or delete workspace</translation>
    </message>
    <message id="setting_delete_workspace_btn_delete">
        <source>Permanently Delete Workspace</source>
        <translation>Permanently Delete Workspace</translation>
    </message>
    <message id="setting_delete_workspace_desc_mobile">
        <source>This action is permanent and cannot be undone. 
 To confirm deletion, please enter your account email.</source>
        <translation>This action is permanent and cannot be undone. 
 To confirm deletion, please enter your account email.</translation>
    </message>
    <message id="setting_delete_workspace_desc_tablet">
        <source>This action is permanent and cannot be undone. 
 To confirm deletion, please enter your account email.</source>
        <translation>This action is permanent and cannot be undone. 
 To confirm deletion, please enter your account email.</translation>
    </message>
    <message id="setting_delete_workspace_error">
        <source>Could not delete the workspace.</source>
        <translation>Could not delete the workspace.</translation>
    </message>
    <message id="setting_delete_workspace_label_workspaces">
        <source>Workspaces you own</source>
        <translation>Workspaces you own</translation>
    </message>
    <message id="setting_delete_workspace_owner">
        <source>Owner : %1</source>
        <extracomment>%1: empty text (the one caller keeps this line hidden)</extracomment>
        <translation>Owner : %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="setting_delete_workspace_title">
        <source>Permanently delete your entire workspace?</source>
        <translation>Permanently delete your entire workspace?</translation>
    </message>
    <message id="setting_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="setting_general_btn_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="setting_general_btn_change">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="setting_general_btn_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="setting_general_btn_upload">
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message id="setting_general_desc">
        <source>Manage workspace settings</source>
        <translation>Manage workspace settings</translation>
    </message>
    <message id="setting_general_header_members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="setting_general_hint_enter_name">
        <source>Enter your name</source>
        <translation>Enter your name</translation>
    </message>
    <message id="setting_general_label_admins">
        <source>Admins</source>
        <translation>Admins</translation>
    </message>
    <message id="setting_general_label_all_members">
        <source>All members</source>
        <translation>All members</translation>
    </message>
    <message id="setting_general_label_members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="setting_general_tooltip_members">
        <source>Total number of members,
including the owner</source>
        <translation>Total number of members,
including the owner</translation>
    </message>
    <message id="setting_general_validation_name_empty">
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message id="setting_general_validation_name_length">
        <source>Name cannot exceed 100 characters</source>
        <translation>Name cannot exceed 100 characters</translation>
    </message>
    <message id="setting_groups">
        <source>Groups</source>
        <translation>Groups</translation>
    </message>
    <message id="setting_groups_desc">
        <source>Organize members and manage access permissions</source>
        <translation>Organize members and manage access permissions</translation>
    </message>
    <message id="setting_leave_btn_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="setting_leave_btn_leave">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="setting_leave_confirmation_message">
        <source>Ownership of your files will be 
 transferred to the workspace owner</source>
        <translation>Ownership of your files will be 
 transferred to the workspace owner</translation>
    </message>
    <message id="setting_leave_confirmation_title">
        <source>Are you sure you want to leave the `%1`?</source>
        <extracomment>%1: name of the workspace</extracomment>
        <translation>Are you sure you want to leave the `%1`?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="setting_leave_error_candidates">
        <source>The members could not be loaded, so ownership cannot be handed over.</source>
        <translation>The members could not be loaded, so ownership cannot be handed over.</translation>
    </message>
    <message id="setting_leave_error_hand_over">
        <source>Ownership could not be handed over, so you have not left the workspace.</source>
        <translation>Ownership could not be handed over, so you have not left the workspace.</translation>
    </message>
    <message id="setting_leave_error_leave">
        <source>Could not leave the workspace.</source>
        <translation>Could not leave the workspace.</translation>
    </message>
    <message id="setting_leave_no_candidates">
        <source>No member can take over ownership. Invite a member or delete the workspace.</source>
        <translation>No member can take over ownership. Invite a member or delete the workspace.</translation>
    </message>
    <message id="setting_leave_sheet_btn_leave">
        <source>Leave workspace</source>
        <translation>Leave workspace</translation>
    </message>
    <message id="setting_leave_sheet_desc_mobile">
        <source>You can transfer its ownership to another member. 
 If you reassign the owner role, ownership of your files 
 in Varnhold will be transferred to the new workspace 
 owner.</source>
        <translation>You can transfer its ownership to another member. 
 If you reassign the owner role, ownership of your files 
 in Varnhold will be transferred to the new workspace 
 owner.</translation>
    </message>
    <message id="setting_leave_sheet_desc_tablet">
        <source>You can transfer its ownership to another member.If you reassign the owner role, 
 ownership of your files in Varnhold will be transferred to the new workspace owner.</source>
        <translation>You can transfer its ownership to another member.If you reassign the owner role, 
 ownership of your files in Varnhold will be transferred to the new workspace owner.</translation>
    </message>
    <message id="setting_leave_sheet_label_workspaces">
        <source>Workspaces you own</source>
        <translation>Workspaces you own</translation>
    </message>
    <message id="setting_leave_sheet_title">
        <source>Are you sure you want to leave the &apos;%1&apos;?</source>
        <extracomment>%1: name of the workspace; empty text when unknown</extracomment>
        <translation>Are you sure you want to leave the &apos;%1&apos;?</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="setting_member_selector_header">
        <source>Change Owner</source>
        <translation>Change Owner</translation>
    </message>
    <message id="setting_member_selector_label">
        <source>Select owner</source>
        <translation>Select owner</translation>
    </message>
    <message id="setting_members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="setting_members_desc">
        <source>Manage team members</source>
        <translation>Manage team members</translation>
    </message>
    <message id="setting_members_dialog_remove_files_1">
        <source>All files owned by the removed member will be </source>
        <translation>All files owned by the removed member will be </translation>
    </message>
    <message id="setting_members_dialog_remove_files_2">
        <source>transferred to the
Workspace Owner</source>
        <translation>transferred to the
Workspace Owner</translation>
    </message>
    <message id="setting_members_dialog_remove_files_3">
        <source>.</source>
        <translation>.</translation>
    </message>
    <message id="setting_members_dialog_remove_member_message">
        <source>Access will be revoked immediately.
The removed member will no longer be able to access the workspace.</source>
        <translation>Access will be revoked immediately.
The removed member will no longer be able to access the workspace.</translation>
    </message>
    <message id="setting_members_empty_no_matches">
        <source>No user name or account matches the 
entered keyword</source>
        <translation>No user name or account matches the 
entered keyword</translation>
    </message>
    <message id="setting_members_error_load">
        <source>The members could not be loaded.</source>
        <translation>The members could not be loaded.</translation>
    </message>
    <message id="setting_members_popup_change_role_btn">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="setting_members_popup_change_role_message">
        <source>To become an Admin again, another Admin will need to update your role</source>
        <translation>To become an Admin again, another Admin will need to update your role</translation>
    </message>
    <message id="setting_members_popup_change_role_title">
        <source>Change role?</source>
        <translation>Change role?</translation>
    </message>
    <message id="setting_members_popup_logout_btn">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="setting_members_popup_logout_title">
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
    <message id="setting_members_popup_send_invitations_btn">
        <source>Send invitations</source>
        <translation>Send invitations</translation>
    </message>
    <message id="setting_members_popup_send_invitations_title">
        <source>Could you send an invitation email to %1 members?</source>
        <extracomment>%1: number of members to invite, as text</extracomment>
        <translation>Could you send an invitation email to %1 members?</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="setting_members_table_header_group">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="setting_members_table_header_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="setting_members_table_header_role">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="setting_members_table_header_using_ai">
        <source>Using AI</source>
        <translation>Using AI</translation>
    </message>
    <message id="setting_members_toast_ai_access_disabled">
        <source>AI access disabled</source>
        <translation>AI access disabled</translation>
    </message>
    <message id="setting_members_toast_ai_access_enabled">
        <source>AI access enabled</source>
        <translation>AI access enabled</translation>
    </message>
    <message id="setting_members_toast_change_failed">
        <source>The change could not be saved.</source>
        <translation>The change could not be saved.</translation>
    </message>
    <message id="setting_members_toast_invitation_canceled">
        <source>The invitation has been canceled</source>
        <translation>The invitation has been canceled</translation>
    </message>
    <message id="setting_members_toast_invitation_sent">
        <source>Send a workspace invitation link by email</source>
        <translation>Send a workspace invitation link by email</translation>
    </message>
    <message id="setting_members_toast_member_removed">
        <source>The member has been removed</source>
        <translation>The member has been removed</translation>
    </message>
    <message id="setting_members_toast_role_updated">
        <source>Role has been updated</source>
        <translation>Role has been updated</translation>
    </message>
    <message id="setting_my_account">
        <source>My account</source>
        <translation>My account</translation>
    </message>
    <message id="setting_my_account_desc">
        <source>Manage your account settings</source>
        <translation>Manage your account settings</translation>
    </message>
    <message id="setting_page_manage_title">
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message id="setting_page_management_section">
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message id="setting_page_panels_title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="setting_page_workspace_section">
        <source>Workspace</source>
        <translation>Workspace</translation>
    </message>
    <message id="setting_popup_confirm_delete_logo_btn">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="setting_popup_confirm_delete_logo_title">
        <source>Are you sure delete the workspace image?</source>
        <translation>Are you sure delete the workspace image?</translation>
    </message>
    <message id="setting_popup_confirm_leave_btn">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="setting_popup_confirm_leave_message">
        <source>You no longer have access to this workspace</source>
        <translation>You no longer have access to this workspace</translation>
    </message>
    <message id="setting_popup_confirm_leave_title">
        <source>You have left the workspace</source>
        <translation>You have left the workspace</translation>
    </message>
    <message id="setting_stats_usage">
        <source>Stats &amp; Usage</source>
        <translation>Stats &amp; Usage</translation>
    </message>
    <message id="setting_stats_usage_desc">
        <source>Monitor your usage statistics</source>
        <translation>Monitor your usage statistics</translation>
    </message>
    <message id="setting_tab_ai_connectors">
        <source>AI Connectors</source>
        <translation>AI Connectors</translation>
    </message>
    <message id="setting_tab_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="setting_tab_members">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="setting_tags">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="setting_tags_desc">
        <source>Organize and categorize your knowledge content</source>
        <translation>Organize and categorize your knowledge content</translation>
    </message>
    <message id="setting_workspace_deleted_btn_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="setting_workspace_deleted_message">
        <source>All members&apos; access to the 
 workspace has been revoked</source>
        <translation>All members&apos; access to the 
 workspace has been revoked</translation>
    </message>
    <message id="setting_workspace_deleted_title">
        <source>Your workspace is deleted</source>
        <translation>Your workspace is deleted</translation>
    </message>
    <message id="share_everyone_at_workspace">
        <source>Everyone at %1</source>
        <extracomment>%1: name of the workspace</extracomment>
        <translation>Everyone at %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="share_everyone_in_workspace">
        <source>Everyone in workspace</source>
        <translation>Everyone in workspace</translation>
    </message>
    <message id="share_file_page_title">
        <source>Shared to &quot;%1&quot;</source>
        <extracomment>%1: name of the shared item</extracomment>
        <translation>Shared to &quot;%1&quot;</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="share_link_access_denied">
        <source>You don&apos;t have access to this item</source>
        <translation>You don&apos;t have access to this item</translation>
    </message>
    <message id="share_link_back_to_drive">
        <source>Back to Drive</source>
        <translation>Back to Drive</translation>
    </message>
    <message id="share_link_expired">
        <source>This link has expired</source>
        <translation>This link has expired</translation>
    </message>
    <message id="share_link_invalid">
        <source>This link is invalid</source>
        <translation>This link is invalid</translation>
    </message>
    <message id="share_link_login_required">
        <source>Please log in to view this item</source>
        <translation>Please log in to view this item</translation>
    </message>
    <message id="share_only_people_invited">
        <source>Only people invited</source>
        <translation>Only people invited</translation>
    </message>
    <message id="sort_by">
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message id="sort_label_file_name">
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message id="sort_label_updated">
        <source>Updated</source>
        <translation>Updated</translation>
    </message>
    <message id="sort_name_asc">
        <source>Name (A-Z)</source>
        <translation>Name (A-Z)</translation>
    </message>
    <message id="sort_name_desc">
        <source>Name (Z-A)</source>
        <translation>Name (Z-A)</translation>
    </message>
    <message id="sort_updated_asc">
        <source>Updated Oldest</source>
        <translation>Updated Oldest</translation>
    </message>
    <message id="sort_updated_desc">
        <source>Updated Newest</source>
        <translation>Updated Newest</translation>
    </message>
    <message id="source_list_empty_state">
        <source>No sources available</source>
        <translation>No sources available</translation>
    </message>
    <message id="source_list_error_fetch_details">
        <source>Failed to fetch document details</source>
        <translation>Failed to fetch document details</translation>
    </message>
    <message id="source_list_error_using_cached">
        <source>Using cached data</source>
        <translation>Using cached data</translation>
    </message>
    <message id="source_list_title">
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message id="source_type_web">
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message id="statsUsageActivities">
        <source>Activities</source>
        <translation>Activities</translation>
    </message>
    <message id="statsUsageAll">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="statsUsageAllSelected">
        <source>All selected</source>
        <translation>All selected</translation>
    </message>
    <message id="statsUsageApply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="statsUsageAtLeastOneSelected">
        <source>At least one must stay selected. Use Select all to clear the filter.</source>
        <translation>At least one must stay selected. Use Select all to clear the filter.</translation>
    </message>
    <message id="statsUsageAvgCredits">
        <source>Avg credits / activity</source>
        <translation>Avg credits / activity</translation>
    </message>
    <message id="statsUsageCreditUsageOverTime">
        <source>Credit usage over time</source>
        <translation>Credit usage over time</translation>
    </message>
    <message id="statsUsageCreditUsed">
        <source>Credits used</source>
        <translation>Credits used</translation>
    </message>
    <message id="statsUsageCredits">
        <source>credits</source>
        <translation>credits</translation>
    </message>
    <message id="statsUsageCreditsCol">
        <source>CREDITS</source>
        <translation>CREDITS</translation>
    </message>
    <message id="statsUsageCreditsUsed">
        <source>Credits used</source>
        <translation>Credits used</translation>
    </message>
    <message id="statsUsageCurrentBillingCycle">
        <source>Current billing cycle</source>
        <translation>Current billing cycle</translation>
    </message>
    <message id="statsUsageDailyConsumption">
        <source>Daily consumption, stacked by %1</source>
        <extracomment>%1: label of the grouping dimension</extracomment>
        <translation>Daily consumption, stacked by %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="statsUsageEventCol">
        <source>EVENT</source>
        <translation>EVENT</translation>
    </message>
    <message id="statsUsageEventTypesCount">
        <source>EVENT TYPES</source>
        <translation>EVENT TYPES</translation>
    </message>
    <message id="statsUsageLogs">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="statsUsageLogsSubtitle">
        <source>Every credit-consuming event, newest first</source>
        <translation>Every credit-consuming event, newest first</translation>
    </message>
    <message id="statsUsageMember">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="statsUsageMembersCount">
        <source>MEMBERS</source>
        <translation>MEMBERS</translation>
    </message>
    <message id="statsUsageModel">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="statsUsageModelCol">
        <source>MODEL</source>
        <translation>MODEL</translation>
    </message>
    <message id="statsUsageModelsCount">
        <source>MODELS</source>
        <translation>MODELS</translation>
    </message>
    <message id="statsUsageNOfMSelected">
        <source>%1 of %2 selected</source>
        <extracomment>%1 number selected; %2 number of choices</extracomment>
        <translation>%1 of %2 selected</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="statsUsageNoActivity">
        <source>No activity matches the current filters</source>
        <translation>No activity matches the current filters</translation>
    </message>
    <message id="statsUsageNoMatches">
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message id="statsUsageNoUsage">
        <source>No usage recorded in this period</source>
        <translation>No usage recorded in this period</translation>
    </message>
    <message id="statsUsageOf">
        <source>of</source>
        <translation>of</translation>
    </message>
    <message id="statsUsageOther">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="statsUsagePeriodLast30">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="statsUsagePeriodLast7">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="statsUsagePeriodLast90">
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message id="statsUsagePeriodLastMonth">
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message id="statsUsagePeriodThisMonth">
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message id="statsUsagePeriodYearToDate">
        <source>Year to date</source>
        <translation>Year to date</translation>
    </message>
    <message id="statsUsagePlanAllocation">
        <source>Plan allocation</source>
        <translation>Plan allocation</translation>
    </message>
    <message id="statsUsageRange">
        <source>%1–%2 of %3</source>
        <extracomment>%1 first row of the page; %2 last row of the page; %3 total rows</extracomment>
        <translation>%1–%2 of %3</translation>
        <extra-kestrum-args>int int int</extra-kestrum-args>
    </message>
    <message id="statsUsageRemaining">
        <source>%1 remaining of %2</source>
        <extracomment>%1 remaining credits, formatted; %2 allocated credits, formatted</extracomment>
        <translation>%1 remaining of %2</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="statsUsageResourceCol">
        <source>RESOURCE</source>
        <translation>RESOURCE</translation>
    </message>
    <message id="statsUsageRowsPerPage">
        <source>Rows per page</source>
        <translation>Rows per page</translation>
    </message>
    <message id="statsUsageRuns">
        <source>runs</source>
        <translation>runs</translation>
    </message>
    <message id="statsUsageSearchEventTypes">
        <source>Search event types</source>
        <translation>Search event types</translation>
    </message>
    <message id="statsUsageSearchMembers">
        <source>Search members</source>
        <translation>Search members</translation>
    </message>
    <message id="statsUsageSearchModels">
        <source>Search models</source>
        <translation>Search models</translation>
    </message>
    <message id="statsUsageSelectAll">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="statsUsageSelected">
        <source>selected</source>
        <translation>selected</translation>
    </message>
    <message id="statsUsageStorage">
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message id="statsUsageStorageAndCredits">
        <source>Storage &amp; Credits</source>
        <translation>Storage &amp; Credits</translation>
    </message>
    <message id="statsUsageTooltipActivities">
        <source>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</source>
        <translation>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</translation>
    </message>
    <message id="statsUsageTooltipAllocation">
        <source>Plan allocation and storage are workspace-level figures for the current billing cycle. They are not affected by the model, member or period filters.</source>
        <translation>Plan allocation and storage are workspace-level figures for the current billing cycle. They are not affected by the model, member or period filters.</translation>
    </message>
    <message id="statsUsageTooltipAvgCredits">
        <source>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</source>
        <translation>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</translation>
    </message>
    <message id="statsUsageTooltipCredits">
        <source>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</source>
        <translation>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</translation>
    </message>
    <message id="statsUsageTopActivity">
        <source>Top activity</source>
        <translation>Top activity</translation>
    </message>
    <message id="statsUsageTopConsumers">
        <source>Top consumers</source>
        <translation>Top consumers</translation>
    </message>
    <message id="statsUsageTopModel">
        <source>Top model</source>
        <translation>Top model</translation>
    </message>
    <message id="statsUsageTopUser">
        <source>Top user</source>
        <translation>Top user</translation>
    </message>
    <message id="statsUsageTruncated">
        <source>The selected range needs more daily rows than the usage API returns in one page, so part of it may be missing from this chart.</source>
        <translation>The selected range needs more daily rows than the usage API returns in one page, so part of it may be missing from this chart.</translation>
    </message>
    <message id="statsUsageType">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="statsUsageUsedPercent">
        <source>%1% used · resets on renewal</source>
        <extracomment>%1: storage used in per cent with one decimal</extracomment>
        <translation>%1% used · resets on renewal</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_analytics">
        <source>Usage analytics</source>
        <translation>Usage analytics</translation>
    </message>
    <message id="stats_analytics_desc">
        <source>Analyze credit usage over time</source>
        <translation>Analyze credit usage over time</translation>
    </message>
    <message id="stats_breakdown">
        <source>Usage breakdown</source>
        <translation>Usage breakdown</translation>
    </message>
    <message id="stats_breakdown_desc">
        <source>See how credits are spent</source>
        <translation>See how credits are spent</translation>
    </message>
    <message id="stats_overview">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="stats_recent_activity">
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
    <message id="stats_recent_activity_desc">
        <source>See the latest credit-consuming activity</source>
        <translation>See the latest credit-consuming activity</translation>
    </message>
    <message id="stats_team_members">
        <source>Team members</source>
        <translation>Team members</translation>
    </message>
    <message id="stats_team_members_desc">
        <source>See usage by team member</source>
        <translation>See usage by team member</translation>
    </message>
    <message id="stats_usage_allocation_credits_used_label">
        <source>Credits used</source>
        <translation>Credits used</translation>
    </message>
    <message id="stats_usage_allocation_cycle_fallback">
        <source>Current billing cycle</source>
        <translation>Current billing cycle</translation>
    </message>
    <message id="stats_usage_allocation_error_title">
        <source>Couldn&apos;t load your plan</source>
        <translation>Couldn&apos;t load your plan</translation>
    </message>
    <message id="stats_usage_allocation_no_credits">
        <source>No credits allocated</source>
        <translation>No credits allocated</translation>
    </message>
    <message id="stats_usage_allocation_no_storage">
        <source>No storage allocated</source>
        <translation>No storage allocated</translation>
    </message>
    <message id="stats_usage_allocation_refresh_failed">
        <source>Couldn&apos;t refresh — pull to try again</source>
        <translation>Couldn&apos;t refresh — pull to try again</translation>
    </message>
    <message id="stats_usage_allocation_remaining_of">
        <source>%1 remaining of %2</source>
        <extracomment>%1 remaining credits, formatted; %2 allocated credits, formatted</extracomment>
        <translation>%1 remaining of %2</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_storage_caption">
        <source>%1% used · resets on renewal</source>
        <extracomment>%1: storage used in per cent, formatted</extracomment>
        <translation>%1% used · resets on renewal</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_storage_label">
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message id="stats_usage_allocation_storage_of">
        <source>%1 of %2</source>
        <extracomment>%1 storage used; %2 storage allocated, both formatted as sizes</extracomment>
        <translation>%1 of %2</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_subtitle">
        <source>Plan allocation · %1</source>
        <extracomment>%1: label of the credit period (its dates, or the text of `stats_usage_allocation_cycle_fallback`)</extracomment>
        <translation>Plan allocation · %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_usage_allocation_title">
        <source>Storage &amp; Credits</source>
        <translation>Storage &amp; Credits</translation>
    </message>
    <message id="stats_usage_allocation_tooltip">
        <source>Plan allocation and storage are workspace-level figures for this billing cycle — filters above don&apos;t affect them.</source>
        <translation>Plan allocation and storage are workspace-level figures for this billing cycle — filters above don&apos;t affect them.</translation>
    </message>
    <message id="stats_usage_analytics_avg_credits">
        <source>Avg credits / activity</source>
        <translation>Avg credits / activity</translation>
    </message>
    <message id="stats_usage_analytics_avg_credits_tooltip">
        <source>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</source>
        <translation>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</translation>
    </message>
    <message id="stats_usage_analytics_description">
        <source>Analyze credit usage over time</source>
        <translation>Analyze credit usage over time</translation>
    </message>
    <message id="stats_usage_analytics_top_activity">
        <source>Top activity</source>
        <translation>Top activity</translation>
    </message>
    <message id="stats_usage_analytics_top_activity_tooltip">
        <source>The activity that consumed the most credits in the selected period.</source>
        <translation>The activity that consumed the most credits in the selected period.</translation>
    </message>
    <message id="stats_usage_analytics_top_model">
        <source>Top model</source>
        <translation>Top model</translation>
    </message>
    <message id="stats_usage_analytics_top_model_tooltip">
        <source>The model that consumed the most credits in the selected period.</source>
        <translation>The model that consumed the most credits in the selected period.</translation>
    </message>
    <message id="stats_usage_analytics_top_user">
        <source>Top user</source>
        <translation>Top user</translation>
    </message>
    <message id="stats_usage_analytics_top_user_tooltip">
        <source>The member who consumed the most credits in the selected period.</source>
        <translation>The member who consumed the most credits in the selected period.</translation>
    </message>
    <message id="stats_usage_analytics_total_activities">
        <source>Activities</source>
        <translation>Activities</translation>
    </message>
    <message id="stats_usage_analytics_total_activities_tooltip">
        <source>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</source>
        <translation>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</translation>
    </message>
    <message id="stats_usage_analytics_total_credits">
        <source>Credits used</source>
        <translation>Credits used</translation>
    </message>
    <message id="stats_usage_analytics_total_credits_tooltip">
        <source>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</source>
        <translation>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</translation>
    </message>
    <message id="stats_usage_breakdown_credits_total">
        <source>Total credits</source>
        <translation>Total credits</translation>
    </message>
    <message id="stats_usage_breakdown_description">
        <source>See how credits are spent</source>
        <translation>See how credits are spent</translation>
    </message>
    <message id="stats_usage_breakdown_empty_state">
        <source>No usage recorded in this period</source>
        <translation>No usage recorded in this period</translation>
    </message>
    <message id="stats_usage_breakdown_total_credits">
        <source>Total credits</source>
        <translation>Total credits</translation>
    </message>
    <message id="stats_usage_breakdown_transaction_plural">
        <source>transactions</source>
        <translation>transactions</translation>
    </message>
    <message id="stats_usage_breakdown_transaction_singular">
        <source>transaction</source>
        <translation>transaction</translation>
    </message>
    <message id="stats_usage_chart_empty_title">
        <source>No usage recorded in this period</source>
        <translation>No usage recorded in this period</translation>
    </message>
    <message id="stats_usage_chart_error_title">
        <source>Couldn&apos;t load usage data</source>
        <translation>Couldn&apos;t load usage data</translation>
    </message>
    <message id="stats_usage_chart_group_by_activity">
        <source>Activity</source>
        <translation>Activity</translation>
    </message>
    <message id="stats_usage_chart_group_by_model">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="stats_usage_chart_group_by_user">
        <source>User</source>
        <translation>User</translation>
    </message>
    <message id="stats_usage_chart_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="stats_usage_chart_series_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="stats_usage_chart_subtitle">
        <source>Daily consumption, stacked by %1</source>
        <extracomment>%1: label of the grouping dimension</extracomment>
        <translation>Daily consumption, stacked by %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="stats_usage_chart_title">
        <source>Credit usage over time</source>
        <translation>Credit usage over time</translation>
    </message>
    <message id="stats_usage_chart_tooltip_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="stats_usage_chart_truncated">
        <source>This range is too long to show in full — some early days may be missing.</source>
        <translation>This range is too long to show in full — some early days may be missing.</translation>
    </message>
    <message id="stats_usage_filter_apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="stats_usage_filter_count_label_activity_types">
        <source>%1 EVENT TYPES</source>
        <extracomment>%1: number of event types</extracomment>
        <translation>%1 EVENT TYPES</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_count_label_members">
        <source>%1 MEMBERS</source>
        <extracomment>%1: number of members</extracomment>
        <translation>%1 MEMBERS</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_count_label_models">
        <source>%1 MODELS</source>
        <extracomment>%1: number of models</extracomment>
        <translation>%1 MODELS</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_footer_count">
        <source>%1 of %2 selected</source>
        <extracomment>%1 number selected; %2 number of choices</extracomment>
        <translation>%1 of %2 selected</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_load_error_activity_types">
        <source>Couldn&apos;t load event types</source>
        <translation>Couldn&apos;t load event types</translation>
    </message>
    <message id="stats_usage_filter_load_error_members">
        <source>Couldn&apos;t load members</source>
        <translation>Couldn&apos;t load members</translation>
    </message>
    <message id="stats_usage_filter_load_error_models">
        <source>Couldn&apos;t load models</source>
        <translation>Couldn&apos;t load models</translation>
    </message>
    <message id="stats_usage_filter_loading_members">
        <source>Loading members...</source>
        <translation>Loading members...</translation>
    </message>
    <message id="stats_usage_filter_loading_models">
        <source>Loading models...</source>
        <translation>Loading models...</translation>
    </message>
    <message id="stats_usage_filter_locked_hint">
        <source>At least one must stay selected — tap Select all to clear.</source>
        <translation>At least one must stay selected — tap Select all to clear.</translation>
    </message>
    <message id="stats_usage_filter_member_prefix">
        <source>Member: </source>
        <translation>Member: </translation>
    </message>
    <message id="stats_usage_filter_member_sheet_title">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="stats_usage_filter_model_prefix">
        <source>Model: </source>
        <translation>Model: </translation>
    </message>
    <message id="stats_usage_filter_model_sheet_title">
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message id="stats_usage_filter_month_apr">
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message id="stats_usage_filter_month_aug">
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message id="stats_usage_filter_month_dec">
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message id="stats_usage_filter_month_feb">
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message id="stats_usage_filter_month_jan">
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message id="stats_usage_filter_month_jul">
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message id="stats_usage_filter_month_jun">
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message id="stats_usage_filter_month_mar">
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message id="stats_usage_filter_month_may">
        <source>May</source>
        <translation>May</translation>
    </message>
    <message id="stats_usage_filter_month_nov">
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message id="stats_usage_filter_month_oct">
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message id="stats_usage_filter_month_sep">
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message id="stats_usage_filter_no_matches">
        <source>No matches</source>
        <translation>No matches</translation>
    </message>
    <message id="stats_usage_filter_no_usage_body">
        <source>No AI activity in this period.</source>
        <translation>No AI activity in this period.</translation>
    </message>
    <message id="stats_usage_filter_no_usage_title_activity_types">
        <source>No event types yet</source>
        <translation>No event types yet</translation>
    </message>
    <message id="stats_usage_filter_no_usage_title_members">
        <source>No members with usage yet</source>
        <translation>No members with usage yet</translation>
    </message>
    <message id="stats_usage_filter_no_usage_title_models">
        <source>No models used yet</source>
        <translation>No models used yet</translation>
    </message>
    <message id="stats_usage_filter_period_chip_calendar_label">
        <source>Change period</source>
        <translation>Change period</translation>
    </message>
    <message id="stats_usage_filter_period_last_30_days">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="stats_usage_filter_period_last_7_days">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="stats_usage_filter_period_last_90_days">
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message id="stats_usage_filter_period_last_month">
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message id="stats_usage_filter_period_sheet_title">
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message id="stats_usage_filter_period_this_month">
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message id="stats_usage_filter_period_year_to_date">
        <source>Year to date</source>
        <translation>Year to date</translation>
    </message>
    <message id="stats_usage_filter_range_30d">
        <source>30D</source>
        <translation>30D</translation>
    </message>
    <message id="stats_usage_filter_range_7d">
        <source>7D</source>
        <translation>7D</translation>
    </message>
    <message id="stats_usage_filter_range_90d">
        <source>90D</source>
        <translation>90D</translation>
    </message>
    <message id="stats_usage_filter_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="stats_usage_filter_search_event_types_placeholder">
        <source>Search event types</source>
        <translation>Search event types</translation>
    </message>
    <message id="stats_usage_filter_search_members_placeholder">
        <source>Search members</source>
        <translation>Search members</translation>
    </message>
    <message id="stats_usage_filter_search_models_placeholder">
        <source>Search models</source>
        <translation>Search models</translation>
    </message>
    <message id="stats_usage_filter_select_all">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="stats_usage_filter_type_prefix">
        <source>Type: </source>
        <translation>Type: </translation>
    </message>
    <message id="stats_usage_filter_type_sheet_title">
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message id="stats_usage_filter_value_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="stats_usage_filter_value_n_selected">
        <source>%1 selected</source>
        <extracomment>%1: number selected</extracomment>
        <translation>%1 selected</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="stats_usage_filter_year_nav_next">
        <source>Next year</source>
        <translation>Next year</translation>
    </message>
    <message id="stats_usage_filter_year_nav_previous">
        <source>Previous year</source>
        <translation>Previous year</translation>
    </message>
    <message id="stats_usage_kpi_activities_label">
        <source>Activities</source>
        <translation>Activities</translation>
    </message>
    <message id="stats_usage_kpi_avg_label">
        <source>Avg credits / activity</source>
        <translation>Avg credits / activity</translation>
    </message>
    <message id="stats_usage_kpi_credits_label">
        <source>Credits used</source>
        <translation>Credits used</translation>
    </message>
    <message id="stats_usage_kpi_credits_unit">
        <source>credits</source>
        <translation>credits</translation>
    </message>
    <message id="stats_usage_kpi_error_inline">
        <source>Couldn&apos;t load</source>
        <translation>Couldn&apos;t load</translation>
    </message>
    <message id="stats_usage_kpi_hint_activities">
        <source>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</source>
        <translation>Number of credit-consuming AI actions in the selected period — each chat message, document parse or embedding counts as one.</translation>
    </message>
    <message id="stats_usage_kpi_hint_avg">
        <source>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</source>
        <translation>Average credit cost of a single activity. Lower values mean cheaper models or shorter requests.</translation>
    </message>
    <message id="stats_usage_kpi_hint_credits">
        <source>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</source>
        <translation>Credits consumed in the selected period, matching the chart below. Plan allocation is shown separately under Storage &amp; Credits.</translation>
    </message>
    <message id="stats_usage_kpi_runs_unit">
        <source>runs</source>
        <translation>runs</translation>
    </message>
    <message id="stats_usage_log_card_subtitle">
        <source>Every credit-consuming event, newest first</source>
        <translation>Every credit-consuming event, newest first</translation>
    </message>
    <message id="stats_usage_log_card_title">
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message id="stats_usage_log_empty">
        <source>No activity matches the current filters</source>
        <translation>No activity matches the current filters</translation>
    </message>
    <message id="stats_usage_log_error_body">
        <source>Check your connection and try again.</source>
        <translation>Check your connection and try again.</translation>
    </message>
    <message id="stats_usage_log_error_title">
        <source>Couldn&apos;t load usage log</source>
        <translation>Couldn&apos;t load usage log</translation>
    </message>
    <message id="stats_usage_log_load_more">
        <source>Load more (%1)</source>
        <translation>Load more (%1)</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="stats_usage_log_loaded_of_total">
        <source>%1 of %2 events</source>
        <translation>%1 of %2 events</translation>
        <extra-kestrum-args>any any</extra-kestrum-args>
    </message>
    <message id="stats_usage_log_loading_more">
        <source>Loading more…</source>
        <translation>Loading more…</translation>
    </message>
    <message id="stats_usage_log_per_page_label">
        <source>Rows per page</source>
        <translation>Rows per page</translation>
    </message>
    <message id="stats_usage_log_resolving">
        <source>Opening…</source>
        <translation>Opening…</translation>
    </message>
    <message id="stats_usage_log_resource_unavailable_reason">
        <source>Resource no longer exists — can&apos;t be opened.</source>
        <translation>Resource no longer exists — can&apos;t be opened.</translation>
    </message>
    <message id="stats_usage_log_slow_load_message">
        <source>This is taking longer than usual</source>
        <translation>This is taking longer than usual</translation>
    </message>
    <message id="stats_usage_menu_analytics_subtitle">
        <source>Analyze credit usage over time</source>
        <translation>Analyze credit usage over time</translation>
    </message>
    <message id="stats_usage_menu_analytics_title">
        <source>Usage analytics</source>
        <translation>Usage analytics</translation>
    </message>
    <message id="stats_usage_menu_breakdown_subtitle">
        <source>See how credits are spent</source>
        <translation>See how credits are spent</translation>
    </message>
    <message id="stats_usage_menu_breakdown_title">
        <source>Usage breakdown</source>
        <translation>Usage breakdown</translation>
    </message>
    <message id="stats_usage_menu_overview_title">
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message id="stats_usage_menu_recent_activity_subtitle">
        <source>See the latest credit-consuming activity</source>
        <translation>See the latest credit-consuming activity</translation>
    </message>
    <message id="stats_usage_menu_recent_activity_title">
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
    <message id="stats_usage_menu_team_members_subtitle">
        <source>See usage by team member</source>
        <translation>See usage by team member</translation>
    </message>
    <message id="stats_usage_menu_team_members_title">
        <source>Team members</source>
        <translation>Team members</translation>
    </message>
    <message id="stats_usage_overview_credits_allocated_suffix">
        <source>credits allocated</source>
        <translation>credits allocated</translation>
    </message>
    <message id="stats_usage_overview_credits_percentage">
        <source>% used</source>
        <translation>% used</translation>
    </message>
    <message id="stats_usage_overview_credits_used">
        <source>Credits used</source>
        <translation>Credits used</translation>
    </message>
    <message id="stats_usage_overview_start_date">
        <source>Start date</source>
        <translation>Start date</translation>
    </message>
    <message id="stats_usage_overview_storage_and_credits">
        <source>Storage &amp; Credits</source>
        <translation>Storage &amp; Credits</translation>
    </message>
    <message id="stats_usage_overview_storage_info_1">
        <source>Storage counts every file uploaded to the workspace.</source>
        <translation>Storage counts every file uploaded to the workspace.</translation>
    </message>
    <message id="stats_usage_overview_storage_info_2">
        <source>Files in the trash count until the trash is emptied.</source>
        <translation>Files in the trash count until the trash is emptied.</translation>
    </message>
    <message id="stats_usage_overview_storage_info_3">
        <source>Credits reset when your plan renews.</source>
        <translation>Credits reset when your plan renews.</translation>
    </message>
    <message id="stats_usage_overview_storage_info_title">
        <source>About storage</source>
        <translation>About storage</translation>
    </message>
    <message id="stats_usage_overview_storage_of">
        <source>of</source>
        <translation>of</translation>
    </message>
    <message id="stats_usage_overview_storage_tooltip">
        <source>Storage used by all files of the workspace</source>
        <translation>Storage used by all files of the workspace</translation>
    </message>
    <message id="stats_usage_overview_storage_usage">
        <source>Storage usage</source>
        <translation>Storage usage</translation>
    </message>
    <message id="stats_usage_overview_storage_used">
        <source>Storage used</source>
        <translation>Storage used</translation>
    </message>
    <message id="stats_usage_overview_total_credits">
        <source>Total credits</source>
        <translation>Total credits</translation>
    </message>
    <message id="stats_usage_page_description">
        <source>Monitor your usage statistics</source>
        <translation>Monitor your usage statistics</translation>
    </message>
    <message id="stats_usage_recent_activity_credits_label">
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message id="stats_usage_recent_activity_description">
        <source>See the latest credit-consuming activity</source>
        <translation>See the latest credit-consuming activity</translation>
    </message>
    <message id="stats_usage_recent_activity_empty_state_message">
        <source>Activity will appear here once your team uses AI.</source>
        <translation>Activity will appear here once your team uses AI.</translation>
    </message>
    <message id="stats_usage_recent_activity_empty_state_title">
        <source>No recent activity</source>
        <translation>No recent activity</translation>
    </message>
    <message id="stats_usage_recent_activity_error_title">
        <source>Couldn&apos;t load recent activity</source>
        <translation>Couldn&apos;t load recent activity</translation>
    </message>
    <message id="stats_usage_recent_activity_title">
        <source>Recent activity</source>
        <translation>Recent activity</translation>
    </message>
    <message id="stats_usage_recent_activity_track_description">
        <source>Track every credit-consuming event, newest first</source>
        <translation>Track every credit-consuming event, newest first</translation>
    </message>
    <message id="stats_usage_team_members_activities_label">
        <source>Activities</source>
        <translation>Activities</translation>
    </message>
    <message id="stats_usage_team_members_description">
        <source>See usage by team member</source>
        <translation>See usage by team member</translation>
    </message>
    <message id="stats_usage_team_members_empty_state">
        <source>No team usage yet</source>
        <translation>No team usage yet</translation>
    </message>
    <message id="stats_usage_team_members_empty_state_description">
        <source>Usage will appear here once members use AI.</source>
        <translation>Usage will appear here once members use AI.</translation>
    </message>
    <message id="stats_usage_team_members_error_title">
        <source>Couldn&apos;t load team members</source>
        <translation>Couldn&apos;t load team members</translation>
    </message>
    <message id="stats_usage_team_members_title">
        <source>Team members</source>
        <translation>Team members</translation>
    </message>
    <message id="stats_usage_team_members_total_credits">
        <source>Total credits</source>
        <translation>Total credits</translation>
    </message>
    <message id="stats_usage_team_members_users_label">
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message id="stats_usage_team_total_credits_label">
        <source>Total credits</source>
        <translation>Total credits</translation>
    </message>
    <message id="stats_usage_team_usage_title">
        <source>Team usage</source>
        <translation>Team usage</translation>
    </message>
    <message id="stats_usage_time_range_select">
        <source>Select period</source>
        <translation>Select period</translation>
    </message>
    <message id="stats_usage_top_consumers_error_title">
        <source>Couldn&apos;t load top consumers</source>
        <translation>Couldn&apos;t load top consumers</translation>
    </message>
    <message id="stats_usage_top_consumers_title">
        <source>Top consumers</source>
        <translation>Top consumers</translation>
    </message>
    <message id="stats_usage_top_consumers_top_activity">
        <source>Top activity</source>
        <translation>Top activity</translation>
    </message>
    <message id="stats_usage_top_consumers_top_model">
        <source>Top model</source>
        <translation>Top model</translation>
    </message>
    <message id="stats_usage_top_consumers_top_user">
        <source>Top user</source>
        <translation>Top user</translation>
    </message>
    <message id="status_ai_ready">
        <source>AI ready</source>
        <translation>AI ready</translation>
    </message>
    <message id="status_cancelling_upload">
        <source>Cancelling upload...</source>
        <translation>Cancelling upload...</translation>
    </message>
    <message id="status_chunk_failed">
        <source>Chunk failed</source>
        <translation>Chunk failed</translation>
    </message>
    <message id="status_chunk_failed_title">
        <source>Vectorization failed, please check and try again.</source>
        <translation>Vectorization failed, please check and try again.</translation>
    </message>
    <message id="status_chunk_failed_with_reason">
        <source>Vectorization failed, please check and try again. 
 [TaskTriggerError] : %1</source>
        <translation>Vectorization failed, please check and try again. 
 [TaskTriggerError] : %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="status_chunking">
        <source>Chunking...</source>
        <translation>Chunking...</translation>
    </message>
    <message id="status_estimating">
        <source>Estimating...</source>
        <translation>Estimating...</translation>
    </message>
    <message id="status_extracting">
        <source>Extracting...</source>
        <translation>Extracting...</translation>
    </message>
    <message id="status_in_queue">
        <source>In Queue</source>
        <translation>In Queue</translation>
    </message>
    <message id="status_rag_unsupported">
        <source>RAG Unsupported</source>
        <translation>RAG Unsupported</translation>
    </message>
    <message id="status_time_remaining">
        <source>%1 min %2 sec left</source>
        <extracomment>%1 whole minutes and %2 remaining seconds of the estimated time left; used from one minute up</extracomment>
        <translation>%1 min %2 sec left</translation>
        <extra-kestrum-args>int int</extra-kestrum-args>
    </message>
    <message id="status_upload_done">
        <source>Uploaded</source>
        <translation>Uploaded</translation>
    </message>
    <message id="status_uploading_items">
        <source>Uploading %1 items</source>
        <extracomment>%1: number of items being uploaded</extracomment>
        <translation>Uploading %1 items</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="subtitle_recent_activity">
        <source>See the latest credit-consuming activity</source>
        <translation>See the latest credit-consuming activity</translation>
    </message>
    <message id="subtitle_team_members">
        <source>See usage by team member</source>
        <translation>See usage by team member</translation>
    </message>
    <message id="subtitle_usage_analytics">
        <source>Analyze credit usage over time</source>
        <translation>Analyze credit usage over time</translation>
    </message>
    <message id="subtitle_usage_breakdown">
        <source>See how credits are spent</source>
        <translation>See how credits are spent</translation>
    </message>
    <message id="suggested_documents">
        <source>Suggested documents</source>
        <translation>Suggested documents</translation>
    </message>
    <message id="suggested_folders">
        <source>Suggested folders</source>
        <translation>Suggested folders</translation>
    </message>
    <message id="tab_active_members">
        <source>Active</source>
        <translation>Active</translation>
    </message>
    <message id="tab_all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="tab_all_locations">
        <source>All locations</source>
        <translation>All locations</translation>
    </message>
    <message id="tab_all_members">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="tab_ask">
        <source>Ask</source>
        <translation>Ask</translation>
    </message>
    <message id="tab_awaiting_access">
        <source>Awaiting access</source>
        <translation>Awaiting access</translation>
    </message>
    <message id="tab_awaiting_access_with_count">
        <source>Awaiting access (%1)</source>
        <extracomment>%1: number of members awaiting access</extracomment>
        <translation>Awaiting access (%1)</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="tab_canvas">
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message id="tab_chat">
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message id="tab_drive">
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message id="tab_recently">
        <source>Recently</source>
        <translation>Recently</translation>
    </message>
    <message id="tag_button_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="tag_button_create">
        <source>Create Tag</source>
        <translation>Create Tag</translation>
    </message>
    <message id="tag_button_update">
        <source>Update Tag</source>
        <translation>Update Tag</translation>
    </message>
    <message id="tag_count">
        <source>%1 tags</source>
        <extracomment>%1: total number of tags</extracomment>
        <translation>%1 tags</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="tag_dialog_create_title">
        <source>Create Tag</source>
        <translation>Create Tag</translation>
    </message>
    <message id="tag_dialog_edit_title">
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message id="tag_dialog_subtitle">
        <source>Add a tag to categorize your content</source>
        <translation>Add a tag to categorize your content</translation>
    </message>
    <message id="tag_empty_no_results">
        <source>No tags found</source>
        <translation>No tags found</translation>
    </message>
    <message id="tag_empty_no_tags">
        <source>No tags yet</source>
        <translation>No tags yet</translation>
    </message>
    <message id="tag_form_name_label">
        <source>Tag Name</source>
        <translation>Tag Name</translation>
    </message>
    <message id="tag_form_name_placeholder">
        <source>Enter tag name</source>
        <translation>Enter tag name</translation>
    </message>
    <message id="tag_item_count">
        <source>%1 items</source>
        <extracomment>%1: number of items carrying the tag</extracomment>
        <translation>%1 items</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="tag_item_created">
        <source>Created: %1</source>
        <extracomment>%1: creation date of the tag, formatted</extracomment>
        <translation>Created: %1</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="tag_options_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="tag_options_edit">
        <source>Edit Tag</source>
        <translation>Edit Tag</translation>
    </message>
    <message id="tag_page_title">
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message id="tag_search_placeholder">
        <source>Search tags...</source>
        <translation>Search tags...</translation>
    </message>
    <message id="task_add_tags">
        <source>Add Tags</source>
        <translation>Add Tags</translation>
    </message>
    <message id="task_add_tags_desc">
        <source>Easily manage files by setting project tags.</source>
        <translation>Easily manage files by setting project tags.</translation>
    </message>
    <message id="task_add_tags_title">
        <source>Add Tags</source>
        <translation>Add Tags</translation>
    </message>
    <message id="task_chat_with_ai">
        <source>Chat with AI</source>
        <translation>Chat with AI</translation>
    </message>
    <message id="task_chat_with_ai_desc">
        <source>Enter a question and get an immediate answer.</source>
        <translation>Enter a question and get an immediate answer.</translation>
    </message>
    <message id="task_chat_with_ai_title">
        <source>Chat with AI</source>
        <translation>Chat with AI</translation>
    </message>
    <message id="task_collaborate_desc">
        <source>Work in real-time with team members in Canvas.</source>
        <translation>Work in real-time with team members in Canvas.</translation>
    </message>
    <message id="task_collaborate_team">
        <source>Collaborate with Team</source>
        <translation>Collaborate with Team</translation>
    </message>
    <message id="task_collaborate_team_desc">
        <source>Work in real-time with team members in Canvas.</source>
        <translation>Work in real-time with team members in Canvas.</translation>
    </message>
    <message id="task_collaborate_title">
        <source>Collaborate with Team</source>
        <translation>Collaborate with Team</translation>
    </message>
    <message id="task_create_canvas">
        <source>Create Canvas</source>
        <translation>Create Canvas</translation>
    </message>
    <message id="task_create_canvas_desc">
        <source>Create Canvas with AI and share them with your team.</source>
        <translation>Create Canvas with AI and share them with your team.</translation>
    </message>
    <message id="task_create_canvas_title">
        <source>Create Canvas</source>
        <translation>Create Canvas</translation>
    </message>
    <message id="task_integrated_connection">
        <source>Integrated Connection</source>
        <translation>Integrated Connection</translation>
    </message>
    <message id="task_integrated_connection_desc">
        <source>Connect Google Drive, Gmail, Slack.</source>
        <translation>Connect Google Drive, Gmail, Slack.</translation>
    </message>
    <message id="task_integrated_connection_title">
        <source>Integrated Connection</source>
        <translation>Integrated Connection</translation>
    </message>
    <message id="task_upload_files">
        <source>Upload Files</source>
        <translation>Upload Files</translation>
    </message>
    <message id="task_upload_files_desc">
        <source>Upload and manage your documents.</source>
        <translation>Upload and manage your documents.</translation>
    </message>
    <message id="task_upload_files_title">
        <source>Upload Files</source>
        <translation>Upload Files</translation>
    </message>
    <message id="text_ai_access_invitation_only">
        <source>Only allow access via invitation to use the AI service.</source>
        <translation>Only allow access via invitation to use the AI service.</translation>
    </message>
    <message id="text_ai_insights">
        <source>AI Insights &amp; Inquiry</source>
        <translation>AI Insights &amp; Inquiry</translation>
    </message>
    <message id="text_attach_files">
        <source>Attach files</source>
        <translation>Attach files</translation>
    </message>
    <message id="text_auto_template">
        <source>Auto template</source>
        <translation>Auto template</translation>
    </message>
    <message id="text_auto_template_description">
        <source>AI organizes content automatically</source>
        <translation>AI organizes content automatically</translation>
    </message>
    <message id="text_available_tickets">
        <source>Available tickets</source>
        <translation>Available tickets</translation>
    </message>
    <message id="text_browse_templates">
        <source>Browse templates</source>
        <translation>Browse templates</translation>
    </message>
    <message id="text_build_team_knowledge">
        <source>Build Team Knowledge Base</source>
        <translation>Build Team Knowledge Base</translation>
    </message>
    <message id="text_cannot_open_file">
        <source>Cannot open file</source>
        <translation>Cannot open file</translation>
    </message>
    <message id="text_collaborate_with_teams">
        <source>Collaborate with your teams</source>
        <translation>Collaborate with your teams</translation>
    </message>
    <message id="text_confirm_age_description">
        <source>Varnhold Kestrum is available only to users aged 14 or older</source>
        <translation>Varnhold Kestrum is available only to users aged 14 or older</translation>
    </message>
    <message id="text_confirm_age_title">
        <source>Please confirm your age</source>
        <translation>Please confirm your age</translation>
    </message>
    <message id="text_downloading">
        <source>Downloading</source>
        <translation>Downloading</translation>
    </message>
    <message id="text_failed_to_load_canvas">
        <source>Failed to load canvas</source>
        <translation>Failed to load canvas</translation>
    </message>
    <message id="text_getting_started_guide">
        <source>Getting Started Guide</source>
        <translation>Getting Started Guide</translation>
    </message>
    <message id="text_how_can_i_help">
        <source>How can I help you today?</source>
        <translation>How can I help you today?</translation>
    </message>
    <message id="text_items_in_category">
        <source>%1 item(s)</source>
        <translation>%1 item(s)</translation>
        <extra-kestrum-args>any</extra-kestrum-args>
    </message>
    <message id="text_loading_more_conversations">
        <source>Loading more conversations...</source>
        <translation>Loading more conversations...</translation>
    </message>
    <message id="text_loading_more_messages">
        <source>Loading more messages...</source>
        <translation>Loading more messages...</translation>
    </message>
    <message id="text_manage_workspace_members">
        <source>Manage workspace members</source>
        <translation>Manage workspace members</translation>
    </message>
    <message id="text_no_canvas_in_conversation">
        <source>No canvas in this conversation</source>
        <translation>No canvas in this conversation</translation>
    </message>
    <message id="text_no_content_to_preview">
        <source>No content to preview</source>
        <translation>No content to preview</translation>
    </message>
    <message id="text_no_conversations_found">
        <source>No conversations found</source>
        <translation>No conversations found</translation>
    </message>
    <message id="text_no_conversations_yet">
        <source>No conversations yet</source>
        <translation>No conversations yet</translation>
    </message>
    <message id="text_no_items_found">
        <source>No items found</source>
        <translation>No items found</translation>
    </message>
    <message id="text_no_models_available">
        <source>No models available</source>
        <translation>No models available</translation>
    </message>
    <message id="text_no_permission">
        <source>You don&apos;t have permission to access this item</source>
        <translation>You don&apos;t have permission to access this item</translation>
    </message>
    <message id="text_nothing_available">
        <source>Nothing available</source>
        <translation>Nothing available</translation>
    </message>
    <message id="text_otp_instructions">
        <source>Enter the code here or tap the button in the email to continue. Please be sure to check your spam folder too.</source>
        <translation>Enter the code here or tap the button in the email to continue. Please be sure to check your spam folder too.</translation>
    </message>
    <message id="text_otp_sent_email_prefix">
        <source>We sent an email</source>
        <translation>We sent an email</translation>
    </message>
    <message id="text_otp_sent_title">
        <source>We sent a code to your inbox</source>
        <translation>We sent a code to your inbox</translation>
    </message>
    <message id="text_preparing_file">
        <source>Preparing file...</source>
        <translation>Preparing file...</translation>
    </message>
    <message id="text_select_agent">
        <source>Select Agent</source>
        <translation>Select Agent</translation>
    </message>
    <message id="text_select_ai_model">
        <source>Select AI Model</source>
        <translation>Select AI Model</translation>
    </message>
    <message id="text_select_ai_models">
        <source>Select AI Models</source>
        <translation>Select AI Models</translation>
    </message>
    <message id="text_select_forms">
        <source>Select forms</source>
        <translation>Select forms</translation>
    </message>
    <message id="text_select_template">
        <source>Select template</source>
        <translation>Select template</translation>
    </message>
    <message id="text_select_template_from_knowledge">
        <source>Select a template from Knowledge</source>
        <translation>Select a template from Knowledge</translation>
    </message>
    <message id="text_selected_count">
        <source>%1 selected</source>
        <extracomment>%1: number of selected items, as text</extracomment>
        <translation>%1 selected</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="text_sign_in_agree_conjunction">
        <source>and</source>
        <translation>and</translation>
    </message>
    <message id="text_sign_in_agree_prefix">
        <source>By signing in, you agree to our</source>
        <translation>By signing in, you agree to our</translation>
    </message>
    <message id="text_start_new_chat">
        <source>Start a new chat</source>
        <translation>Start a new chat</translation>
    </message>
    <message id="text_tap_to_select_agent">
        <source>Tap to select an agent</source>
        <translation>Tap to select an agent</translation>
    </message>
    <message id="text_template_canvas_description">
        <source>Structure your Canvas using a template</source>
        <translation>Structure your Canvas using a template</translation>
    </message>
    <message id="text_try_different_search">
        <source>Try a different search term</source>
        <translation>Try a different search term</translation>
    </message>
    <message id="text_try_new_ai_agent">
        <source>Try the new AI agent</source>
        <translation>Try the new AI agent</translation>
    </message>
    <message id="text_tutorial_complete">
        <source>Tutorial Complete</source>
        <translation>Tutorial Complete</translation>
    </message>
    <message id="text_tutorial_complete_desc">
        <source>You&apos;re all set. Here&apos;s what you can do next.</source>
        <translation>You&apos;re all set. Here&apos;s what you can do next.</translation>
    </message>
    <message id="text_uploading">
        <source>Uploading...</source>
        <translation>Uploading...</translation>
    </message>
    <message id="text_welcome_user">
        <source>Welcome, %1 👋</source>
        <extracomment>%1: name of the signed-in user</extracomment>
        <translation>Welcome, %1 👋</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="text_workspace_max_limit">
        <source>You&apos;ve reached the maximum limit of 5 workspaces</source>
        <translation>You&apos;ve reached the maximum limit of 5 workspaces</translation>
    </message>
    <message id="time_days_ago">
        <source>%1 days ago</source>
        <extracomment>%1: whole days since (2 to 6)</extracomment>
        <translation>%1 days ago</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="time_hours_ago">
        <source>%1 hours ago</source>
        <extracomment>%1: whole hours since (1 to 23)</extracomment>
        <translation>%1 hours ago</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="time_just_now">
        <source>Just now</source>
        <translation>Just now</translation>
    </message>
    <message id="time_minutes_ago">
        <source>%1 minutes ago</source>
        <extracomment>%1: whole minutes since (1 to 59)</extracomment>
        <translation>%1 minutes ago</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="time_range_current_month">
        <source>Current month</source>
        <translation>Current month</translation>
    </message>
    <message id="time_range_last_30_days">
        <source>Last 30 days</source>
        <translation>Last 30 days</translation>
    </message>
    <message id="time_range_last_7_days">
        <source>Last 7 days</source>
        <translation>Last 7 days</translation>
    </message>
    <message id="time_range_last_90_days">
        <source>Last 90 days</source>
        <translation>Last 90 days</translation>
    </message>
    <message id="time_range_last_month">
        <source>Last month</source>
        <translation>Last month</translation>
    </message>
    <message id="time_range_last_week">
        <source>Last week</source>
        <translation>Last week</translation>
    </message>
    <message id="time_range_previous_month">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="time_range_previous_week">
        <source>Previous week</source>
        <translation>Previous week</translation>
    </message>
    <message id="time_range_rolling_month">
        <source>Rolling month</source>
        <translation>Rolling month</translation>
    </message>
    <message id="time_range_rolling_quarter">
        <source>Rolling quarter</source>
        <translation>Rolling quarter</translation>
    </message>
    <message id="time_range_rolling_week">
        <source>Rolling week</source>
        <translation>Rolling week</translation>
    </message>
    <message id="time_range_section_monthly">
        <source>Monthly</source>
        <translation>Monthly</translation>
    </message>
    <message id="time_range_section_quick">
        <source>Quick select</source>
        <translation>Quick select</translation>
    </message>
    <message id="time_range_section_weekly">
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message id="time_range_subtitle_current_day">
        <source>Today so far</source>
        <translation>Today so far</translation>
    </message>
    <message id="time_range_subtitle_current_month">
        <source>From the 1st of this month to today</source>
        <translation>From the 1st of this month to today</translation>
    </message>
    <message id="time_range_subtitle_mon_sun">
        <source>Monday to Sunday</source>
        <translation>Monday to Sunday</translation>
    </message>
    <message id="time_range_subtitle_previous_day">
        <source>All of yesterday</source>
        <translation>All of yesterday</translation>
    </message>
    <message id="time_range_subtitle_previous_month">
        <source>All of last month</source>
        <translation>All of last month</translation>
    </message>
    <message id="time_range_subtitle_previous_week">
        <source>Monday to Sunday of last week</source>
        <translation>Monday to Sunday of last week</translation>
    </message>
    <message id="time_range_subtitle_rolling_month">
        <source>The last 30 days up to today</source>
        <translation>The last 30 days up to today</translation>
    </message>
    <message id="time_range_subtitle_rolling_quarter">
        <source>The last 90 days up to today</source>
        <translation>The last 90 days up to today</translation>
    </message>
    <message id="time_range_subtitle_rolling_week">
        <source>The last 7 days up to today</source>
        <translation>The last 7 days up to today</translation>
    </message>
    <message id="time_range_this_month">
        <source>This month</source>
        <translation>This month</translation>
    </message>
    <message id="time_range_this_week">
        <source>This week</source>
        <translation>This week</translation>
    </message>
    <message id="time_range_today">
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message id="time_range_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="time_yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="titleMoveItemsTo">
        <source>Move %1 item(s) to</source>
        <extracomment>%1: number of items to move</extracomment>
        <translation>Move %1 item(s) to</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="title_add_folder">
        <source>Add folder</source>
        <translation>Add folder</translation>
    </message>
    <message id="title_rename_folder">
        <source>Rename folder</source>
        <translation>Rename folder</translation>
    </message>
    <message id="title_search_results">
        <source>Search Results</source>
        <translation>Search Results</translation>
    </message>
    <message id="title_trash">
        <source>Trash</source>
        <translation>Trash</translation>
    </message>
    <message id="toastAnErrorOccurred">
        <source>An error occurred</source>
        <translation>An error occurred</translation>
    </message>
    <message id="toastFailedToMoveItems">
        <source>Failed to move items</source>
        <translation>Failed to move items</translation>
    </message>
    <message id="toastProcessingFilePleaseWait">
        <source>Processing file, please wait...</source>
        <translation>Processing file, please wait...</translation>
    </message>
    <message id="toastRenameCompleted">
        <source>Rename completed</source>
        <translation>Rename completed</translation>
    </message>
    <message id="toastSharedMembersUpdated">
        <source>Shared members has been updated</source>
        <translation>Shared members has been updated</translation>
    </message>
    <message id="toast_added_to_drive">
        <source>Added to Drive</source>
        <translation>Added to Drive</translation>
    </message>
    <message id="toast_added_to_knowledge_base">
        <source>Added to knowledge base</source>
        <translation>Added to knowledge base</translation>
    </message>
    <message id="toast_agent_deleted">
        <source>Agent deleted successfully</source>
        <translation>Agent deleted successfully</translation>
    </message>
    <message id="toast_assistant_old_conversation_outdated">
        <source>This version is outdated, please create a new conversation</source>
        <translation>This version is outdated, please create a new conversation</translation>
    </message>
    <message id="toast_build_knowledge_failed">
        <source>Couldn&apos;t start building AI knowledge. Please try again.</source>
        <translation>Couldn&apos;t start building AI knowledge. Please try again.</translation>
    </message>
    <message id="toast_build_knowledge_started">
        <source>Building AI knowledge...</source>
        <translation>Building AI knowledge...</translation>
    </message>
    <message id="toast_canvas_not_available_in_agent_mode">
        <source>Canvas is not available in agent mode</source>
        <translation>Canvas is not available in agent mode</translation>
    </message>
    <message id="toast_chat_deleted">
        <source>The chat has been deleted</source>
        <translation>The chat has been deleted</translation>
    </message>
    <message id="toast_connector_connected_success">
        <source>%1 connected successfully</source>
        <extracomment>%1: display name of the connector</extracomment>
        <translation>%1 connected successfully</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_conversation_renamed">
        <source>Conversation renamed</source>
        <translation>Conversation renamed</translation>
    </message>
    <message id="toast_copied_to_clipboard">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="toast_create_workspace_success">
        <source>Create workspace successful</source>
        <translation>Create workspace successful</translation>
    </message>
    <message id="toast_download_failed">
        <source>Download failed</source>
        <translation>Download failed</translation>
    </message>
    <message id="toast_drives_updated_success">
        <source>Drives updated successfully</source>
        <translation>Drives updated successfully</translation>
    </message>
    <message id="toast_error_loading_folders">
        <source>Error loading folders</source>
        <translation>Error loading folders</translation>
    </message>
    <message id="toast_file_added_to_chat">
        <source>File added to chat</source>
        <translation>File added to chat</translation>
    </message>
    <message id="toast_file_already_added_to_chat">
        <source>You&apos;ve already added this file to the chat.</source>
        <translation>You&apos;ve already added this file to the chat.</translation>
    </message>
    <message id="toast_file_size_limit">
        <source>You can only select up to 100 files at a time.</source>
        <translation>You can only select up to 100 files at a time.</translation>
    </message>
    <message id="toast_file_too_large">
        <source>%1 is larger than 1 GB and can&apos;t be uploaded.</source>
        <extracomment>%1: the name of the picked file</extracomment>
        <translation>%1 is larger than 1 GB and can&apos;t be uploaded.</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_file_uploaded">
        <source>File has been uploaded</source>
        <translation>File has been uploaded</translation>
    </message>
    <message id="toast_folder_create_failed">
        <source>Create folder failed</source>
        <translation>Create folder failed</translation>
    </message>
    <message id="toast_folder_created">
        <source>New folder created</source>
        <translation>New folder created</translation>
    </message>
    <message id="toast_group_created">
        <source>Group created successfully</source>
        <translation>Group created successfully</translation>
    </message>
    <message id="toast_group_deleted">
        <source>Group deleted successfully</source>
        <translation>Group deleted successfully</translation>
    </message>
    <message id="toast_group_updated">
        <source>Group updated successfully</source>
        <translation>Group updated successfully</translation>
    </message>
    <message id="toast_item_delete_failed">
        <source>Failed to delete %1</source>
        <extracomment>%1: the English word &quot;file&quot; or &quot;folder&quot;</extracomment>
        <translation>Failed to delete %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_item_deleted">
        <source>%1 deleted permanently</source>
        <extracomment>%1: the English word &quot;File&quot; or &quot;Folder&quot;</extracomment>
        <translation>%1 deleted permanently</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_item_restored">
        <source>%1 restored successfully</source>
        <extracomment>%1: the English word &quot;File&quot; or &quot;Folder&quot;</extracomment>
        <translation>%1 restored successfully</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_items_delete_failed">
        <source>Failed to delete selected items</source>
        <translation>Failed to delete selected items</translation>
    </message>
    <message id="toast_items_deleted">
        <source>%1 %2 deleted permanently</source>
        <extracomment>%1 number of items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1 %2 deleted permanently</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="toast_items_not_deleted">
        <source>%1 item(s) could not be deleted</source>
        <extracomment>%1: number of selected items the service kept</extracomment>
        <translation>%1 item(s) could not be deleted</translation>
        <extra-kestrum-args>int</extra-kestrum-args>
    </message>
    <message id="toast_items_restored">
        <source>%1 %2 restored successfully</source>
        <extracomment>%1 number of items as text; %2 the English word &quot;file&quot; for one item, &quot;files&quot; otherwise</extracomment>
        <translation>%1 %2 restored successfully</translation>
        <extra-kestrum-args>text text</extra-kestrum-args>
    </message>
    <message id="toast_join_workspace_success">
        <source>Joined workspace successfully</source>
        <translation>Joined workspace successfully</translation>
    </message>
    <message id="toast_link_copied">
        <source>Link copied to clipboard</source>
        <translation>Link copied to clipboard</translation>
    </message>
    <message id="toast_member_removed">
        <source>Member removed successfully</source>
        <translation>Member removed successfully</translation>
    </message>
    <message id="toast_members_updated">
        <source>Members updated successfully</source>
        <translation>Members updated successfully</translation>
    </message>
    <message id="toast_move_completed">
        <source>Move completed</source>
        <translation>Move completed</translation>
    </message>
    <message id="toast_no_upload_permission">
        <source>You don&apos;t have permission to upload in this folder</source>
        <translation>You don&apos;t have permission to upload in this folder</translation>
    </message>
    <message id="toast_permission_removed_success">
        <source>Permission removed successfully</source>
        <translation>Permission removed successfully</translation>
    </message>
    <message id="toast_permission_updated">
        <source>Permission has been updated</source>
        <translation>Permission has been updated</translation>
    </message>
    <message id="toast_sample_files_added">
        <source>Sample files added</source>
        <translation>Sample files added</translation>
    </message>
    <message id="toast_share_link_created">
        <source>Share link created successfully</source>
        <translation>Share link created successfully</translation>
    </message>
    <message id="toast_share_refused_items">
        <source>Not shared: %1</source>
        <extracomment>%1: the names of the items the service did not share, separated by commas</extracomment>
        <translation>Not shared: %1</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="toast_tag_created">
        <source>Tag created successfully</source>
        <translation>Tag created successfully</translation>
    </message>
    <message id="toast_tag_created_success">
        <source>Tag created successfully</source>
        <translation>Tag created successfully</translation>
    </message>
    <message id="toast_tag_deleted">
        <source>Tag deleted successfully</source>
        <translation>Tag deleted successfully</translation>
    </message>
    <message id="toast_tag_updated">
        <source>Tag updated successfully</source>
        <translation>Tag updated successfully</translation>
    </message>
    <message id="toast_trash_emptied">
        <source>Trash emptied successfully</source>
        <translation>Trash emptied successfully</translation>
    </message>
    <message id="toast_trash_empty_failed">
        <source>Failed to empty trash</source>
        <translation>Failed to empty trash</translation>
    </message>
    <message id="toast_upload_cancel_failed">
        <source>Some uploads couldn&apos;t be cancelled. Check the drive and delete them if needed.</source>
        <translation>Some uploads couldn&apos;t be cancelled. Check the drive and delete them if needed.</translation>
    </message>
    <message id="tool_autocomplete">
        <source>Autocomplete</source>
        <translation>Autocomplete</translation>
    </message>
    <message id="tool_autocomplete_description">
        <source>Continue writing the text</source>
        <translation>Continue writing the text</translation>
    </message>
    <message id="tool_improve_writing">
        <source>Improve Writing</source>
        <translation>Improve Writing</translation>
    </message>
    <message id="tool_improve_writing_description">
        <source>Improve the writing quality, clarity, and style</source>
        <translation>Improve the writing quality, clarity, and style</translation>
    </message>
    <message id="tool_shorten">
        <source>Shorten</source>
        <translation>Shorten</translation>
    </message>
    <message id="tool_shorten_description">
        <source>Make the text more concise</source>
        <translation>Make the text more concise</translation>
    </message>
    <message id="tool_spelling_grammar">
        <source>Fix Spelling &amp; Grammar</source>
        <translation>Fix Spelling &amp; Grammar</translation>
    </message>
    <message id="tool_spelling_grammar_description">
        <source>Correct errors in the text</source>
        <translation>Correct errors in the text</translation>
    </message>
    <message id="tool_summarize">
        <source>Summarize</source>
        <translation>Summarize</translation>
    </message>
    <message id="tool_summarize_description">
        <source>Create a summary of the text</source>
        <translation>Create a summary of the text</translation>
    </message>
    <message id="tooltip_add_to_drive">
        <source>Add to Drive</source>
        <translation>Add to Drive</translation>
    </message>
    <message id="tooltip_added_to_drive">
        <source>Added to Drive</source>
        <translation>Added to Drive</translation>
    </message>
    <message id="tooltip_added_to_knowledge">
        <source>Added to Knowledge</source>
        <translation>Added to Knowledge</translation>
    </message>
    <message id="tooltip_canvas_not_available_in_agent_mode">
        <source>Canvas is not available in agent mode</source>
        <translation>Canvas is not available in agent mode</translation>
    </message>
    <message id="tooltip_select_text_to_change_color">
        <source>Select text to change color</source>
        <translation>Select text to change color</translation>
    </message>
    <message id="tooltip_text_color">
        <source>Text color</source>
        <translation>Text color</translation>
    </message>
    <message id="trashDeleteSubtitle">
        <source>Permanently remove this item</source>
        <translation>Permanently remove this item</translation>
    </message>
    <message id="trashRestoreSubtitle">
        <source>Move back to original location</source>
        <translation>Move back to original location</translation>
    </message>
    <message id="tutorial_add_tags_cta">
        <source>Add Tags</source>
        <translation>Add Tags</translation>
    </message>
    <message id="tutorial_add_tags_cta_admin">
        <source>Add Tags</source>
        <translation>Add Tags</translation>
    </message>
    <message id="tutorial_add_tags_cta_member">
        <source>Tagging files</source>
        <translation>Tagging files</translation>
    </message>
    <message id="tutorial_add_tags_desc">
        <source>Organize your content with tags for easy discovery.</source>
        <translation>Organize your content with tags for easy discovery.</translation>
    </message>
    <message id="tutorial_add_tags_title">
        <source>Add Tags</source>
        <translation>Add Tags</translation>
    </message>
    <message id="tutorial_chat_with_ai_cta">
        <source>Start AI chat</source>
        <translation>Start AI chat</translation>
    </message>
    <message id="tutorial_chat_with_ai_desc">
        <source>Enter a question and get an immediate answer.</source>
        <translation>Enter a question and get an immediate answer.</translation>
    </message>
    <message id="tutorial_chat_with_ai_title">
        <source>Chat with AI</source>
        <translation>Chat with AI</translation>
    </message>
    <message id="tutorial_collaborate_cta">
        <source>Share Your Canvas</source>
        <translation>Share Your Canvas</translation>
    </message>
    <message id="tutorial_collaborate_team_cta">
        <source>Share Your Canvas</source>
        <translation>Share Your Canvas</translation>
    </message>
    <message id="tutorial_collaborate_team_desc">
        <source>Share documents and folders with your team members.</source>
        <translation>Share documents and folders with your team members.</translation>
    </message>
    <message id="tutorial_collaborate_team_title">
        <source>Collaborate with Team</source>
        <translation>Collaborate with Team</translation>
    </message>
    <message id="tutorial_collaborate_title">
        <source>Collaborate with Team</source>
        <translation>Collaborate with Team</translation>
    </message>
    <message id="tutorial_create_canvas_cta">
        <source>Create Your First Canvas</source>
        <translation>Create Your First Canvas</translation>
    </message>
    <message id="tutorial_create_canvas_desc">
        <source>Build and organize your knowledge in canvas documents.</source>
        <translation>Build and organize your knowledge in canvas documents.</translation>
    </message>
    <message id="tutorial_create_canvas_title">
        <source>Create Canvas</source>
        <translation>Create Canvas</translation>
    </message>
    <message id="tutorial_integrated_connection_cta">
        <source>Set up Integration</source>
        <translation>Set up Integration</translation>
    </message>
    <message id="tutorial_integrated_connection_desc">
        <source>Connect Google Drive, Gmail, or Slack to sync content.</source>
        <translation>Connect Google Drive, Gmail, or Slack to sync content.</translation>
    </message>
    <message id="tutorial_integrated_connection_title">
        <source>Integrate Connection</source>
        <translation>Integrate Connection</translation>
    </message>
    <message id="tutorial_integrated_cta">
        <source>Set up Integration</source>
        <translation>Set up Integration</translation>
    </message>
    <message id="tutorial_integrated_title">
        <source>Integrated Connection</source>
        <translation>Integrated Connection</translation>
    </message>
    <message id="tutorial_skip_refused">
        <source>The tutorials could not be skipped, so they show as not done again.</source>
        <translation>The tutorials could not be skipped, so they show as not done again.</translation>
    </message>
    <message id="tutorial_start_ai_chat_cta">
        <source>Start AI chat</source>
        <translation>Start AI chat</translation>
    </message>
    <message id="tutorial_step_admin_tag_mgmt_desc">
        <source>Establish team-wide labeling standards for consistent organization. Tag creation is restricted to Workspace Admins.</source>
        <translation>Establish team-wide labeling standards for consistent organization. Tag creation is restricted to Workspace Admins.</translation>
    </message>
    <message id="tutorial_step_admin_tag_mgmt_title">
        <source>Admin Tag Management</source>
        <translation>Admin Tag Management</translation>
    </message>
    <message id="tutorial_step_ai_canvas_desc">
        <source>A smart editing space where AI and team members work together. Boost productivity from initial drafts to final edits.</source>
        <translation>A smart editing space where AI and team members work together. Boost productivity from initial drafts to final edits.</translation>
    </message>
    <message id="tutorial_step_ai_canvas_title">
        <source>AI Canvas</source>
        <translation>AI Canvas</translation>
    </message>
    <message id="tutorial_step_ai_powered_editing_desc">
        <source>Call AI directly to summarize, fix grammar, or change tones.
 Reduce manual work and create high-quality content via interactive editing.</source>
        <translation>Call AI directly to summarize, fix grammar, or change tones.
 Reduce manual work and create high-quality content via interactive editing.</translation>
    </message>
    <message id="tutorial_step_ai_powered_editing_title">
        <source>AI-Powered Editing</source>
        <translation>AI-Powered Editing</translation>
    </message>
    <message id="tutorial_step_ask_ai_desc">
        <source>Analyze team documents to get accurate answers, summaries, or rewrites. Start chatting instantly from the Home screen or Chat menu.</source>
        <translation>Analyze team documents to get accurate answers, summaries, or rewrites. Start chatting instantly from the Home screen or Chat menu.</translation>
    </message>
    <message id="tutorial_step_ask_ai_title">
        <source>Ask AI Anything</source>
        <translation>Ask AI Anything</translation>
    </message>
    <message id="tutorial_step_bring_context_desc">
        <source>Attach files, Search the web, or Connect Google Drive, Gmail, and Slack - so the AI answers based on your actual data, not just general knowledge.</source>
        <translation>Attach files, Search the web, or Connect Google Drive, Gmail, and Slack - so the AI answers based on your actual data, not just general knowledge.</translation>
    </message>
    <message id="tutorial_step_bring_context_title">
        <source>Bring Your Own Context</source>
        <translation>Bring Your Own Context</translation>
    </message>
    <message id="tutorial_step_call_ai_desc">
        <source>Call AI directly to summarize, fix grammar, or change tones.</source>
        <translation>Call AI directly to summarize, fix grammar, or change tones.</translation>
    </message>
    <message id="tutorial_step_chat_with_files_desc">
        <source>Use &apos;Add to Chat&apos; on any file to start an AI conversation with that document&apos;s context.</source>
        <translation>Use &apos;Add to Chat&apos; on any file to start an AI conversation with that document&apos;s context.</translation>
    </message>
    <message id="tutorial_step_chat_with_files_title">
        <source>Chat with Files</source>
        <translation>Chat with Files</translation>
    </message>
    <message id="tutorial_step_choose_model_desc">
        <source>Switch between GPT, Gemini, and Claude to balance quality and speed. Use light models for simple tasks and high-performance models for complex work.</source>
        <translation>Switch between GPT, Gemini, and Claude to balance quality and speed. Use light models for simple tasks and high-performance models for complex work.</translation>
    </message>
    <message id="tutorial_step_choose_model_title">
        <source>Choose the Right Model</source>
        <translation>Choose the Right Model</translation>
    </message>
    <message id="tutorial_step_connect_tools_desc">
        <source>Sync Google Drive, Gmail, and Slack to unify your data. Connectivity follows each service&apos;s security and permission policies.</source>
        <translation>Sync Google Drive, Gmail, and Slack to unify your data. Connectivity follows each service&apos;s security and permission policies.</translation>
    </message>
    <message id="tutorial_step_connect_tools_title">
        <source>Connect Your Tools</source>
        <translation>Connect Your Tools</translation>
    </message>
    <message id="tutorial_step_create_canvas_desc">
        <source>Create documents with AI and share them with your team.</source>
        <translation>Create documents with AI and share them with your team.</translation>
    </message>
    <message id="tutorial_step_create_canvas_title">
        <source>Create Canvas</source>
        <translation>Create Canvas</translation>
    </message>
    <message id="tutorial_step_easy_connection_desc">
        <source>Monitor status and disconnect tools with a single click. 
 Reconnect anytime to adapt to changing project needs.</source>
        <translation>Monitor status and disconnect tools with a single click. 
 Reconnect anytime to adapt to changing project needs.</translation>
    </message>
    <message id="tutorial_step_easy_connection_title">
        <source>Easy Connection Control</source>
        <translation>Easy Connection Control</translation>
    </message>
    <message id="tutorial_step_effortless_data_desc">
        <source>Drag and drop to upload large volumes of documents instantly. Supports PDF, Excel, and PowerPoint with automatic AI indexing.</source>
        <translation>Drag and drop to upload large volumes of documents instantly. Supports PDF, Excel, and PowerPoint with automatic AI indexing.</translation>
    </message>
    <message id="tutorial_step_effortless_data_title">
        <source>Effortless Data Management</source>
        <translation>Effortless Data Management</translation>
    </message>
    <message id="tutorial_step_knowledge_hub_desc">
        <source>All files are unified in one hub, acting as your team&apos;s core knowledge base. Only files you have permission for will be visible.</source>
        <translation>All files are unified in one hub, acting as your team&apos;s core knowledge base. Only files you have permission for will be visible.</translation>
    </message>
    <message id="tutorial_step_knowledge_hub_title">
        <source>Knowledge Hub</source>
        <translation>Knowledge Hub</translation>
    </message>
    <message id="tutorial_step_live_sync_desc">
        <source>Data stays synced in real-time while original cloud permissions remain intact. Secure connectors index files automatically on a set schedule.</source>
        <translation>Data stays synced in real-time while original cloud permissions remain intact. Secure connectors index files automatically on a set schedule.</translation>
    </message>
    <message id="tutorial_step_live_sync_title">
        <source>Live Sync &amp; Security</source>
        <translation>Live Sync &amp; Security</translation>
    </message>
    <message id="tutorial_step_multi_cursor_editing_desc">
        <source>Share and co-edit documents in real-time. Track team member positions and document status at a glance.</source>
        <translation>Share and co-edit documents in real-time. Track team member positions and document status at a glance.</translation>
    </message>
    <message id="tutorial_step_multi_cursor_editing_title">
        <source>Multi-Cursor Live Editing</source>
        <translation>Multi-Cursor Live Editing</translation>
    </message>
    <message id="tutorial_step_organize_by_projects_desc">
        <source>Tag files and canvases by project, topic, or client. Keep work context clear by categorizing fragmented info.</source>
        <translation>Tag files and canvases by project, topic, or client. Keep work context clear by categorizing fragmented info.</translation>
    </message>
    <message id="tutorial_step_organize_by_projects_title">
        <source>Organize by Projects</source>
        <translation>Organize by Projects</translation>
    </message>
    <message id="tutorial_step_quick_filtering_desc">
        <source>Filter by tags to find related content across all files instantly. Connect materials without complex folder structures.</source>
        <translation>Filter by tags to find related content across all files instantly. Connect materials without complex folder structures.</translation>
    </message>
    <message id="tutorial_step_quick_filtering_title">
        <source>Quick Filtering</source>
        <translation>Quick Filtering</translation>
    </message>
    <message id="tutorial_step_secure_access_desc">
        <source>Manage granular permissions based on Zero Trust principles. Grant &quot;Viewer&quot; or &quot;Editor&quot; roles to specific members or the whole team.</source>
        <translation>Manage granular permissions based on Zero Trust principles. Grant &quot;Viewer&quot; or &quot;Editor&quot; roles to specific members or the whole team.</translation>
    </message>
    <message id="tutorial_step_secure_access_title">
        <source>Secure Access Control</source>
        <translation>Secure Access Control</translation>
    </message>
    <message id="tutorial_step_select_templates_desc">
        <source>Use pre-set formats to update info quickly. If no template exists, AI can generate a custom structure for you.</source>
        <translation>Use pre-set formats to update info quickly. If no template exists, AI can generate a custom structure for you.</translation>
    </message>
    <message id="tutorial_step_select_templates_title">
        <source>Select Templates</source>
        <translation>Select Templates</translation>
    </message>
    <message id="tutorial_step_tailored_source_desc">
        <source>Choose the files and sources that the AI should answer from.</source>
        <translation>Choose the files and sources that the AI should answer from.</translation>
    </message>
    <message id="tutorial_step_tailored_source_title">
        <source>Tailored Sources</source>
        <translation>Tailored Sources</translation>
    </message>
    <message id="tutorial_step_use_templates_desc">
        <source>Use pre-set formats to update info quickly.</source>
        <translation>Use pre-set formats to update info quickly.</translation>
    </message>
    <message id="tutorial_update_refused">
        <source>Your progress on this step could not be saved, so it shows as not done again.</source>
        <translation>Your progress on this step could not be saved, so it shows as not done again.</translation>
    </message>
    <message id="tutorial_upload_cta">
        <source>Upload to Drive</source>
        <translation>Upload to Drive</translation>
    </message>
    <message id="tutorial_upload_files_cta">
        <source>Upload to Drive</source>
        <translation>Upload to Drive</translation>
    </message>
    <message id="tutorial_upload_files_desc">
        <source>Upload documents to build your knowledge base.</source>
        <translation>Upload documents to build your knowledge base.</translation>
    </message>
    <message id="tutorial_upload_files_title">
        <source>Upload Files</source>
        <translation>Upload Files</translation>
    </message>
    <message id="tutorial_upload_title">
        <source>Upload Files</source>
        <translation>Upload Files</translation>
    </message>
    <message id="tutorial_use_cases_cta">
        <source>Explore use cases</source>
        <translation>Explore use cases</translation>
    </message>
    <message id="tutorial_use_cases_desc">
        <source>Explore sample files and learn how to use them step by step.</source>
        <translation>Explore sample files and learn how to use them step by step.</translation>
    </message>
    <message id="tutorial_use_cases_title">
        <source>Get started with real use cases</source>
        <translation>Get started with real use cases</translation>
    </message>
    <message id="unable_to_play_audio">
        <source>Unable to play audio</source>
        <translation>Unable to play audio</translation>
    </message>
    <message id="unable_to_play_video">
        <source>Unable to play video</source>
        <translation>Unable to play video</translation>
    </message>
    <message id="upload_folder_subtitle">
        <source>Set permissions for the uploaded folder</source>
        <translation>Set permissions for the uploaded folder</translation>
    </message>
    <message id="upload_folder_title">
        <source>Upload new folder</source>
        <translation>Upload new folder</translation>
    </message>
    <message id="user_role_admin">
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message id="user_role_member">
        <source>Member</source>
        <translation>Member</translation>
    </message>
    <message id="user_role_owner">
        <source>Owner</source>
        <translation>Owner</translation>
    </message>
    <message id="user_role_you">
        <source>You</source>
        <translation>You</translation>
    </message>
    <message id="validation_folder_name_special_chars">
        <source>Folder names can&apos;t include special characters (/ \ : * ? &quot; &lt; &gt; |)</source>
        <translation>Folder names can&apos;t include special characters (/ \ : * ? &quot; &lt; &gt; |)</translation>
    </message>
    <message id="validation_max_100_chars">
        <source>Up to 100 characters</source>
        <translation>Up to 100 characters</translation>
    </message>
    <message id="validation_required_field">
        <source>This is required field</source>
        <translation>This is required field</translation>
    </message>
    <message id="voice_language_system_default">
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message id="voice_listening">
        <source>Listening...</source>
        <translation>Listening...</translation>
    </message>
    <message id="voice_not_available">
        <source>Voice input isn&apos;t available on this device.</source>
        <translation>Voice input isn&apos;t available on this device.</translation>
    </message>
    <message id="voice_permission_denied">
        <source>Microphone permission denied</source>
        <translation>Microphone permission denied</translation>
    </message>
    <message id="voice_permission_settings">
        <source>Enable microphone access in Settings.</source>
        <translation>Enable microphone access in Settings.</translation>
    </message>
    <message id="voice_tap_to_speak">
        <source>Tap to speak</source>
        <translation>Tap to speak</translation>
    </message>
    <message id="welcome_to_drive">
        <source>Welcome to Drive</source>
        <translation>Welcome to Drive</translation>
    </message>
    <message id="workspace_action_change_owner">
        <source>Change Owner</source>
        <translation>Change Owner</translation>
    </message>
    <message id="workspace_action_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="workspace_action_leave">
        <source>Leave</source>
        <translation>Leave</translation>
    </message>
    <message id="workspace_action_type_delete">
        <source>Delete workspace</source>
        <translation>Delete workspace</translation>
    </message>
    <message id="workspace_action_type_leave">
        <source>Leave workspace</source>
        <translation>Leave workspace</translation>
    </message>
    <message id="workspace_action_type_leave_or_delete">
        <source>Leave or delete workspace</source>
        <translation>Leave or delete workspace</translation>
    </message>
    <message id="workspace_bottom_sheet_create_new">
        <source>Create new workspace</source>
        <translation>Create new workspace</translation>
    </message>
    <message id="workspace_bottom_sheet_invited_section">
        <source>Invited</source>
        <translation>Invited</translation>
    </message>
    <message id="workspace_bottom_sheet_log_out">
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message id="workspace_bottom_sheet_max_limit_message">
        <source>You have reached the maximum number of workspaces.</source>
        <translation>You have reached the maximum number of workspaces.</translation>
    </message>
    <message id="workspace_bottom_sheet_member_plural">
        <source>members</source>
        <translation>members</translation>
    </message>
    <message id="workspace_bottom_sheet_member_singular">
        <source>member</source>
        <translation>member</translation>
    </message>
    <message id="workspace_change_image_title">
        <source>Change Workspace image</source>
        <translation>Change Workspace image</translation>
    </message>
    <message id="workspace_storage_clean_button">
        <source>Clean up</source>
        <translation>Clean up</translation>
    </message>
    <message id="workspace_storage_full_title">
        <source>Storage full (100% used)</source>
        <translation>Storage full (100% used)</translation>
    </message>
    <message id="workspace_storage_title">
        <source>Storage (%1 used)</source>
        <extracomment>%1: the share of the workspace&apos;s storage in use, as a ready-made percentage text (the lowest is &quot;&lt; 1%&quot;)</extracomment>
        <translation>Storage (%1 used)</translation>
        <extra-kestrum-args>text</extra-kestrum-args>
    </message>
    <message id="workspace_take_photo">
        <source>Take a Photo</source>
        <translation>Take a Photo</translation>
    </message>
    <message id="workspace_upload_photo">
        <source>Upload a new photo</source>
        <translation>Upload a new photo</translation>
    </message>
</context>
</TS>
